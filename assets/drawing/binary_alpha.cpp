/*
 * Cuts an opaque picture to a disc or an ellipse by testing each pixel's centre: both public
 * functions hand cutTo a test on the centre's offset, and cutTo clears the pixels the test marks
 * as outside and gives full alpha to the rest.
 */
#include "assets/drawing/binary_alpha.h"

#include <cmath>

namespace drawing {
namespace {

// `outside` tells from a pixel centre's offset from `centre` whether it lies outside.
template <typename Outside>
QImage cutTo(const QImage& opaque, QPointF centre, const Outside& outside) {
    // Converted to ARGB32 so that every pixel can carry alpha, whatever the source format.
    QImage image = opaque.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = y + 0.5 - centre.y();
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x + 0.5 - centre.x();
            // Pixel (3,0) with centre (0,0) has offset (3.5, 0.5); with radius 3, hypot is about
            // 3.54, so it becomes transparent.
            line[x] = outside(dx, dy) ? 0x00000000 : line[x] | 0xff000000;
        }
    }
    return image;
}

} // namespace

QImage cutToDisc(const QImage& opaque, QPointF centre, double radius) {
    return cutTo(opaque, centre,
                 [radius](double dx, double dy) { return std::hypot(dx, dy) > radius; });
}

QImage cutToEllipse(const QImage& opaque, const QRectF& ellipse) {
    const double rx = ellipse.width() / 2;
    const double ry = ellipse.height() / 2;
    return cutTo(opaque, ellipse.center(),
                 [rx, ry](double dx, double dy) { return std::hypot(dx / rx, dy / ry) > 1; });
}

} // namespace drawing
