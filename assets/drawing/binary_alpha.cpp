#include "assets/drawing/binary_alpha.h"

#include <cmath>

namespace drawing {

QImage cutToDisc(const QImage& opaque, QPointF centre, double radius) {
    QImage image = opaque.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = y + 0.5 - centre.y();
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x + 0.5 - centre.x();
            line[x] = std::hypot(dx, dy) > radius ? 0x00000000 : line[x] | 0xff000000;
        }
    }
    return image;
}

} // namespace drawing
