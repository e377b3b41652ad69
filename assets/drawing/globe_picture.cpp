/*
 * Paints the globe on white: an ocean disc, the land rings clipped to it, a night gradient
 * darkening both, and a thin pale line along the rim, all in 64-pixel logical coordinates scaled
 * by the ratio.
 */
#include "assets/drawing/globe_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace drawing {
namespace {

constexpr int kSize = 64;
constexpr double kRadius = 30.5;
constexpr QPointF kCentre(32, 32);

QPainterPath landPath(const std::vector<QPolygonF>& land) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Rings come on the unit disc, so scaling by kRadius and moving to kCentre puts (1, 0) at
    // (62.5, 32), on the disc's right edge.
    const QTransform onDisc =
        QTransform::fromTranslate(kCentre.x(), kCentre.y()).scale(kRadius, kRadius);
    for (const QPolygonF& ring : land) {
        path.addPolygon(onDisc.map(ring));
        path.closeSubpath();
    }
    return path;
}

QRadialGradient litFromUpperLeft(const QColor& light, const QColor& dark) {
    QRadialGradient g(kCentre - QPointF(10, 11), kRadius * 1.6);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    return g;
}

} // namespace

QImage drawGlobe(const std::vector<QPolygonF>& land, qreal ratio) {
    QImage image(QSize(kSize, kSize) * ratio, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    QPainterPath disc;
    disc.addEllipse(kCentre, kRadius, kRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(litFromUpperLeft(QColor(90, 160, 235), QColor(8, 30, 100)));
    p.drawPath(disc);
    // From here until clipping is switched off, the land and the night stay inside the disc.
    p.setClipPath(disc);
    p.setBrush(litFromUpperLeft(QColor(150, 200, 90), QColor(40, 80, 25)));
    p.drawPath(landPath(land));
    // Night falls towards the lower right; a thin bright air layer lines the rim.
    QRadialGradient night(kCentre - QPointF(12, 12), kRadius * 2.0);
    // Transparent out to 45% of the gradient's radius, measured from a point up and left of the
    // centre, then darkening to alpha 200 at its end.
    night.setColorAt(0.45, QColor(0, 0, 20, 0));
    night.setColorAt(1, QColor(0, 0, 20, 200));
    p.setBrush(night);
    p.drawPath(disc);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 210, 255, 160), 1.0));
    p.drawEllipse(kCentre, kRadius - 0.5, kRadius - 0.5);
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace drawing
