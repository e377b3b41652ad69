#include "assets/generator/app_icon_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace generator {
namespace {

// An island smaller than this many pixels at the size drawn would only smudge the icon.
constexpr double kSmallestIslandArea = 0.5;
// The coast is traced with a pen this wide in pixels, and wider at small sizes (this many pixels
// divided by the size), so that the thin islands still read at 16 pixels.
constexpr double kThinnestCoast = 0.75;
constexpr double kCoastAtOnePixel = 24;
// Each pixel's coverage is counted on a grid this fine across the pixel. The prefectures are
// drawn one by one; counting covered points of their union leaves no seam where two meet, as
// blending their smoothed edges one over the other would.
constexpr int kGrid = 8;

double area(const QPolygonF& ring) {
    double twice = 0;
    for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        twice += (ring[j].x() + ring[i].x()) * (ring[j].y() - ring[i].y());
    }
    return std::abs(twice) / 2;
}

// The land, without smoothing, at kGrid points to the pixel: every point is land or not.
QImage landMask(const std::vector<QPolygonF>& islands, int size) {
    const double scale = size / kAppIconOutlineSquare;
    QImage mask(size * kGrid, size * kGrid, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter p(&mask);
    p.scale(scale * kGrid, scale * kGrid);
    const double coast = std::max(kThinnestCoast, kCoastAtOnePixel / size);
    p.setPen(QPen(Qt::black, coast / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    for (const QPolygonF& island : islands) {
        if (area(island) * scale * scale >= kSmallestIslandArea) {
            p.drawPolygon(island);
        }
    }
    return mask;
}

} // namespace

QImage drawAppIcon(const std::vector<QPolygonF>& islands, int size) {
    const QImage mask = landMask(islands, size);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            for (int v = 0; v < kGrid; ++v) {
                const uchar* row = mask.constScanLine(y * kGrid + v) + x * kGrid;
                covered += static_cast<int>(
                    std::count_if(row, row + kGrid, [](uchar a) { return a != 0; }));
            }
            const int alpha = (covered * 255 + kGrid * kGrid / 2) / (kGrid * kGrid);
            image.setPixel(x, y, qRgba(0xff, 0, 0, alpha));
        }
    }
    return image;
}

} // namespace generator
