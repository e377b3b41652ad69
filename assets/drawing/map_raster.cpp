#include "assets/drawing/map_raster.h"

#include "platform/placement.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawing {
namespace {

constexpr QSize kMapSize(660, 580);
// Nothing of the map is drawn outside this frame, in logical pixels; the right 16 columns stay
// white.
constexpr QRect kFrame(QPoint(30, 20), QPoint(549, 566));

// Edges in logical pixels or in twips land on device pixels as every place of the windows does.
int edgeOfPixels(int pixels, qreal ratio) {
    return platform::twipsToDevicePixels(pixels * platform::kTwipsPerPixel, ratio);
}

QRect frameAt(qreal ratio) {
    return QRect(QPoint(edgeOfPixels(kFrame.left(), ratio), edgeOfPixels(kFrame.top(), ratio)),
                 QPoint(edgeOfPixels(kFrame.right() + 1, ratio) - 1,
                        edgeOfPixels(kFrame.bottom() + 1, ratio) - 1));
}

QPainterPath pathOf(const std::vector<assets::IndexedRing>& outlines, int index, qreal ratio) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& [ringIndex, ring] : outlines) {
        if (ringIndex == index) {
            path.addPolygon(QTransform::fromScale(ratio, ratio).map(ring));
            path.closeSubpath();
        }
    }
    return path;
}

// The painter draws into a grey image, whose grey level of a colour of equal red, green and
// blue is that level exactly.
QColor levelOf(int index) {
    return QColor(index, index, index);
}

} // namespace

MapRaster::MapRaster(const MapOutlines& outlines, qreal ratio)
    : ratio_(ratio), indices_(kMapSize * ratio, QImage::Format_Grayscale8) {
    fill(outlines);
    partNeighbours();
    indices_.reinterpretAsFormat(QImage::Format_Indexed8);
}

// Every edge all or nothing: a pixel is a prefecture's when its centre is.
void MapRaster::fill(const MapOutlines& outlines) {
    indices_.fill(levelOf(kNone));
    QPainter painter(&indices_);
    painter.setPen(Qt::NoPen);
    const QRect frame = frameAt(ratio_);
    for (int i = 0; i < quiz::kPrefectureCount; ++i) {
        // A piece shows only what lies in its box, so the map shows no more than that either.
        painter.setClipRect(pieceBox(i).intersected(frame));
        painter.setBrush(levelOf(i));
        painter.drawPath(pathOf(outlines.prefectures, i, ratio_));
    }
    painter.setClipping(false);
    painter.setBrush(levelOf(kNone));
    painter.drawPolygon(QTransform::fromScale(ratio_, ratio_).map(outlines.lake));
}

// A pixel whose right or lower neighbours within one map pixel (the ratio's device pixels, at
// least one) belong to another prefecture becomes no prefecture's, which leaves a white line
// between neighbours and leaves the coasts alone.
void MapRaster::partNeighbours() {
    const int reach = std::max(1, qRound(ratio_));
    const QImage filled = indices_.copy();
    const int width = filled.width();
    const int height = filled.height();
    const auto parts = [](uchar own, uchar other) { return other != kNone && other != own; };
    for (int y = 0; y < height; ++y) {
        const uchar* line = filled.constScanLine(y);
        uchar* parted = indices_.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar own = line[x];
            for (int step = 1; step <= reach && own != kNone; ++step) {
                const bool right = x + step < width && parts(own, line[x + step]);
                const bool below =
                    y + step < height && parts(own, filled.constScanLine(y + step)[x]);
                if (right || below) {
                    parted[x] = kNone;
                    break;
                }
            }
        }
    }
}

int MapRaster::indexAt(int x, int y) const {
    return indices_.valid(x, y) ? indices_.constScanLine(y)[x] : kNone;
}

QRect MapRaster::pieceBox(int index) const {
    const auto& row = quiz::kPrefectures.at(index);
    return platform::devicePixelRect({row.left, row.top, row.width, row.height}, ratio_);
}

} // namespace drawing
