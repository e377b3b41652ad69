#include "assets/drawing/binary_alpha.h"

#include <cmath>

namespace drawing {

QImage cutToDisc(const QImage& opaque, QPointF centre, double radius) {
    QImage image = opaque.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x + 0.5 - centre.x();
            const double dy = y + 0.5 - centre.y();
            if (std::hypot(dx, dy) > radius) {
                image.setPixel(x, y, 0x00000000);
            } else {
                image.setPixel(x, y, image.pixel(x, y) | 0xff000000);
            }
        }
    }
    return image;
}

} // namespace drawing
