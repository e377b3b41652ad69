#include "assets/drawing/vector_art.h"

#include <QDataStream>
#include <QIODevice>

namespace drawing {
namespace {

// Written and read by the same code, in the same order; the stream's own version keeps the
// bytes the same from build to build.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

} // namespace

QByteArray toBytes(const VectorArt& art) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << art.banner.headline;
    for (const QPainterPath& glyph : art.banner.trail)
        out << glyph;
    out << art.banner.footer << art.titleGlyph
        << QList<QPolygonF>(art.globeLand.begin(), art.globeLand.end())
        << QList<QPolygonF>(art.iconIslands.begin(), art.iconIslands.end());
    return bytes;
}

VectorArt vectorArtFrom(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    VectorArt art;
    in >> art.banner.headline;
    for (QPainterPath& glyph : art.banner.trail)
        in >> glyph;
    QList<QPolygonF> land, islands;
    in >> art.banner.footer >> art.titleGlyph >> land >> islands;
    if (in.status() != QDataStream::Ok)
        return {};
    art.globeLand.assign(land.begin(), land.end());
    art.iconIslands.assign(islands.begin(), islands.end());
    return art;
}

} // namespace drawing
