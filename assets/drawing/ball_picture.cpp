#include "assets/drawing/ball_picture.h"

#include "assets/drawing/binary_alpha.h"

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

constexpr QSize kBallSize(64, 63);
constexpr double kRadius = 31.5;
// The highlight lies where the cosine towards the halfway direction, to the 60th power, passes
// 0.55 (brightest) or 0.2: compared on the cosine itself, which is much quicker to draw.
const double kBrightestCosine = std::pow(0.55, 1.0 / 60);
const double kHighlightCosine = std::pow(0.2, 1.0 / 60);

// Shades come in steps, so that the body colour itself covers the broad lit part of the ball
// and stays its most frequent colour. A tone below 1 darkens, above 1 blends towards white;
// both keep the body's hue.
double toneAt(double nx, double ny) {
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double lx = -0.5, ly = -0.55, lz = 0.67; // towards the light, upper left and front
    const double lambert = std::max(0.0, nx * lx + ny * ly + nz * lz);
    const double hx = lx, hy = ly, hz = lz + 1.0; // halfway to the viewer
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double cosine = (nx * hx + ny * hy + nz * hz) / hl;
    if (cosine > kBrightestCosine) {
        return 2.0;
    }
    if (cosine > kHighlightCosine) {
        return 1.5;
    }
    if (lambert > 0.45) {
        return 1.0;
    }
    return 0.45 + std::floor(lambert / 0.45 * 6.0) / 6.0 * 0.5;
}

QRgb shade(QColor body, double tone) {
    if (tone <= 1.0) {
        return qRgb(std::lround(body.red() * tone), std::lround(body.green() * tone),
                    std::lround(body.blue() * tone));
    }
    const double w = tone - 1.0;
    auto toWhite = [w](int c) { return static_cast<int>(std::lround(c + (255 - c) * w)); };
    return qRgb(toWhite(body.red()), toWhite(body.green()), toWhite(body.blue()));
}

} // namespace

QImage drawBall(QColor body, qreal ratio) {
    QImage image(kBallSize * ratio, QImage::Format_RGB32);
    const double cx = kBallSize.width() / 2.0, cy = kBallSize.height() / 2.0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double ny = ((y + 0.5) / ratio - cy) / kRadius;
        for (int x = 0; x < image.width(); ++x) {
            const double nx = ((x + 0.5) / ratio - cx) / kRadius;
            line[x] = shade(body, toneAt(nx, ny));
        }
    }
    image = cutToDisc(image, QPointF(cx, cy) * ratio, kRadius * ratio);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace drawing
