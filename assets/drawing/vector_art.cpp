/*
 * Turns each kind of outline the build takes from the font and the data files into bytes, and back
 * again. The build writes the bytes with toBytes and the program reads them with the matching
 * ...From function. Both go through written and read, which fix the stream version. read hands
 * back a default value unless the stream ends in the Ok state. A BannerText goes as its two
 * headline paths, its trail glyphs and its footer; MapOutlines go as parallel lists of indices and
 * rings, then the lake.
 */
#include "assets/drawing/vector_art.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>

#include <algorithm>

namespace drawing {
namespace {

// Written and read by the same code; the stream's own version keeps the bytes the same from
// build to build.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

QDataStream& operator<<(QDataStream& out, const BannerText& text) {
    out << text.headlineRim << text.headlineFace;
    // The trail is written glyph by glyph with no count, so it stays readable only while reader
    // and writer hold the same number of glyphs.
    for (const QPainterPath& glyph : text.trail)
        out << glyph;
    return out << text.footer;
}

QDataStream& operator>>(QDataStream& in, BannerText& text) {
    in >> text.headlineRim >> text.headlineFace;
    // Reads into the glyphs a default BannerText already holds, so the count read is that
    // container's size, not anything stored in the bytes.
    for (QPainterPath& glyph : text.trail)
        in >> glyph;
    return in >> text.footer;
}

// The prefectures' indices, then their rings, then the lake.
QDataStream& operator<<(QDataStream& out, const MapOutlines& outlines) {
    QList<qint32> indices;
    QList<QPolygonF> rings;
    for (const auto& [index, ring] : outlines.prefectures) {
        indices.push_back(index);
        rings.push_back(ring);
    }
    return out << indices << rings << outlines.lake;
}

QDataStream& operator>>(QDataStream& in, MapOutlines& outlines) {
    QList<qint32> indices;
    QList<QPolygonF> rings;
    in >> indices >> rings >> outlines.lake;
    // Lists of unequal length mark the stream corrupt, so read below discards the whole result and
    // returns empty outlines.
    if (indices.size() != rings.size())
        in.setStatus(QDataStream::ReadCorruptData);
    // The shorter length keeps both lists in range even when they disagree.
    for (qsizetype i = 0; i < std::min(indices.size(), rings.size()); ++i)
        outlines.prefectures.push_back({indices[i], rings[i]});
    return in;
}

template <typename Value> QByteArray written(const Value& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << value;
    return bytes;
}

template <typename Value> Value read(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    Value value;
    in >> value;
    // Any failure (past the end, corrupt data) gives an empty value rather than a half-read one.
    return in.status() == QDataStream::Ok ? value : Value();
}

} // namespace

QByteArray toBytes(const BannerText& text) {
    return written(text);
}

BannerText bannerTextFrom(const QByteArray& bytes) {
    return read<BannerText>(bytes);
}

QByteArray toBytes(const QPainterPath& outline) {
    return written(outline);
}

QPainterPath outlineFrom(const QByteArray& bytes) {
    return read<QPainterPath>(bytes);
}

QByteArray toBytes(const std::vector<QPolygonF>& rings) {
    // Copied into a QList, as QDataStream writes lists in that form; ringsFrom reads the same form
    // back.
    return written(QList<QPolygonF>(rings.begin(), rings.end()));
}

std::vector<QPolygonF> ringsFrom(const QByteArray& bytes) {
    const auto rings = read<QList<QPolygonF>>(bytes);
    return {rings.begin(), rings.end()};
}

QByteArray toBytes(const MapOutlines& outlines) {
    return written(outlines);
}

MapOutlines mapOutlinesFrom(const QByteArray& bytes) {
    return read<MapOutlines>(bytes);
}

} // namespace drawing
