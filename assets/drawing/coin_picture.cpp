/*
 * Draws the coin's face on a 138-pixel square design: the rim, a ring of beads and the embossed
 * text are painted over a dark ground, the whole stretched to the requested device size and then
 * cut to the disc. coinTextIn turns the text into outlines once, and drawCoin paints those
 * outlines under the same stretch as the rest.
 */
#include "assets/drawing/coin_picture.h"

#include "assets/drawing/binary_alpha.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace drawing {
namespace {

// The disc's centre sits at 69 of 138 and its radius is 68.5, so it stops half a pixel short of
// each edge.
constexpr int kSize = 138;
constexpr double kRadius = 68.5;
constexpr double kRimInner = 57;
constexpr QPointF kCentre(69, 69);

const QColor kLight(255, 236, 160);
const QColor kGold(222, 176, 60);
const QColor kDark(120, 80, 20);

// A diagonal gradient across the square of `radius` around the centre, light at the upper left
// when raised and light at the lower right when sunken.
QLinearGradient lightToDark(double radius, bool raised) {
    QLinearGradient g(kCentre - QPointF(radius, radius), kCentre + QPointF(radius, radius));
    g.setColorAt(0, raised ? kLight : kDark);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1, raised ? kDark : kLight);
    return g;
}

void drawDisc(QPainter& p, double radius, const QBrush& brush) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawEllipse(kCentre, radius, radius);
}

// A raised rim: lit on its outer upper left, with a sunken step down to the field inside.
void drawRim(QPainter& p) {
    // Each disc is a little larger than the next one drawn over it, so a band of it stays visible:
    // two pixels of the sunken step show between the rim and the field.
    drawDisc(p, kRadius + 1, lightToDark(kRadius, true));
    drawDisc(p, kRimInner + 2, lightToDark(kRimInner, false));
    QRadialGradient field(kCentre - QPointF(18, 18), kRimInner * 1.4);
    field.setColorAt(0, kLight);
    field.setColorAt(0.45, kGold);
    field.setColorAt(1, kDark.lighter(130));
    drawDisc(p, kRimInner, field);
}

void drawBeads(QPainter& p) {
    constexpr int kBeads = 36;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kBeads; ++i) {
        // Thirty-six beads at 10-degree steps on a circle 5 pixels inside the field's edge, each a
        // light dot over a dark one shifted down and right.
        const double a = 2 * std::numbers::pi * i / kBeads;
        const QPointF at = kCentre + QPointF(std::cos(a), std::sin(a)) * (kRimInner - 5);
        p.setBrush(kDark.lighter(110));
        p.drawEllipse(at + QPointF(0.6, 0.6), 1.6, 1.6);
        p.setBrush(kLight);
        p.drawEllipse(at, 1.5, 1.5);
    }
}

// Struck relief: a dark edge below right, a bright edge above left, the face between.
void drawRelief(QPainter& p, const QPainterPath& shape) {
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    // Each layer covers the one before, so only the slivers of the shifted dark and light copies
    // show around the face.
    p.drawPath(shape.translated(1.2, 1.2));
    p.setBrush(kLight);
    p.drawPath(shape.translated(-0.9, -0.9));
    p.setBrush(lightToDark(kRimInner, true));
    p.drawPath(shape);
}

QFont boldFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Bold);
    return font;
}

QPainterPath centredText(const QString& text, const QFont& font, double baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    // Centred across the coin; since addText at y 0 puts the baseline there, `baseline` becomes
    // the text's baseline height.
    return path.translated(kCentre.x() - r.center().x(), baseline);
}

} // namespace

QPainterPath coinTextIn(const QString& fontFamily) {
    QPainterPath text = centredText("47", boldFont(fontFamily, 52), 88);
    text.addPath(centredText("日本", boldFont(fontFamily, 15), 46));
    text.addPath(centredText("都道府県", boldFont(fontFamily, 15), 110));
    return text;
}

// Drawn on its square design stretched to the size, so that it is as sharp at every size.
QImage drawCoin(const QPainterPath& text, QSize devicePixels, qreal ratio) {
    QImage image(devicePixels, QImage::Format_RGB32);
    image.fill(kDark);
    // The axes scale separately: a 48 x 45 slot gives 48/138 across and 45/138 down, so the coin
    // becomes an ellipse filling the slot.
    const QTransform stretch = QTransform::fromScale(devicePixels.width() / double(kSize),
                                                     devicePixels.height() / double(kSize));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(stretch);
    drawRim(p);
    drawBeads(p);
    drawRelief(p, text);
    p.end();
    // The disc goes through the same stretch, so the cut follows the drawn edge and clears the
    // kDark ground around it.
    const QRectF disc(kCentre - QPointF(kRadius, kRadius), QSizeF(2 * kRadius, 2 * kRadius));
    QImage coin = cutToEllipse(image, stretch.mapRect(disc));
    coin.setDevicePixelRatio(ratio);
    return coin;
}

} // namespace drawing
