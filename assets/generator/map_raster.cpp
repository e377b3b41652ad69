#include "assets/generator/map_raster.h"

#include "platform/twips.h"
#include "quiz/prefecture_table.h"

#include <QPainter>
#include <QPainterPath>

namespace generator {
namespace {

constexpr QSize kMapSize(660, 580);
// Nothing of the map is drawn outside this frame; the right 16 columns stay white.
constexpr QRect kFrame(QPoint(30, 20), QPoint(549, 566));
constexpr QRgb kNoLabel = 0xffffffff;

QPainterPath pathOf(const std::vector<assets::IndexedRing>& outlines, int index, double scale) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& [ringIndex, ring] : outlines) {
        if (ringIndex == index) {
            path.addPolygon(QTransform::fromScale(scale, scale).map(ring));
            path.closeSubpath();
        }
    }
    return path;
}

} // namespace

MapRaster::MapRaster(const std::vector<assets::IndexedRing>& outlines, const QPolygonF& lake,
                     int scale)
    : scale_(scale), labels_(kMapSize * scale, QImage::Format_RGB32) {
    labels_.fill(kNoLabel);
    QPainter painter(&labels_);
    painter.setPen(Qt::NoPen);
    const QRect frame(kFrame.topLeft() * scale, kFrame.size() * scale);
    for (int i = 0; i < quiz::kPrefectureCount; ++i) {
        // A piece shows only what lies in its box, so the map shows no more than that either.
        painter.setClipRect(pieceBox(i).intersected(frame));
        painter.setBrush(QColor(qRgb(i, 0, 0)));
        painter.drawPath(pathOf(outlines, i, scale));
    }
    painter.setClipping(false);
    painter.setBrush(QColor(kNoLabel));
    painter.drawPolygon(QTransform::fromScale(scale, scale).map(lake));
    painter.end();
    partNeighbours();
}

// A pixel whose right or lower neighbours (within one map pixel) belong to another prefecture
// turns white, which leaves a white line between neighbours and leaves the coasts alone.
void MapRaster::partNeighbours() {
    const QImage filled = labels_;
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x) {
            const QRgb own = filled.pixel(x, y);
            for (int step = 1; step <= scale_ && own != kNoLabel; ++step) {
                const QRgb right = x + step < filled.width() ? filled.pixel(x + step, y) : kNoLabel;
                const QRgb below =
                    y + step < filled.height() ? filled.pixel(x, y + step) : kNoLabel;
                if ((right != kNoLabel && right != own) || (below != kNoLabel && below != own)) {
                    labels_.setPixel(x, y, kNoLabel);
                    break;
                }
            }
        }
    }
}

int MapRaster::indexAt(int x, int y) const {
    const QRgb value = labels_.pixel(x, y);
    return value == kNoLabel ? kNone : qRed(value);
}

QRect MapRaster::pieceBox(int index) const {
    const auto& row = quiz::kPrefectures.at(index);
    const auto pixels = [this](int twips) { return platform::twipsToPicturePixels(twips, scale_); };
    // The designed boxes are whole pixels.
    return QRectF(pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height))
        .toRect();
}

} // namespace generator
