/*
 * Draws the two window icons into images of kSize times `scale` pixels a side. The main icon fills
 * the given island polygons in red over white. The title icon starts as a dark red square and
 * clears the pixels under one glyph, so the glyph becomes transparent.
 */
#include "assets/generator/icon_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace generator {
namespace {

constexpr int kSize = 32;
const QString kTitleGlyph = "県";

} // namespace

QImage drawMainIcon(const std::vector<QPolygonF>& islands, int scale) {
    QImage image(QSize(kSize, kSize) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The islands are given in icon pixels, so scaling the painter lands them on the larger image;
    // at scale 2 the image is 64 x 64.
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0, 0));
    for (const QPolygonF& island : islands) {
        p.drawPolygon(island);
    }
    return image;
}

QImage drawTitleIcon(int scale, const QString& fontFamily) {
    // An alpha channel is needed so that the clearing below leaves transparent pixels rather than
    // black ones.
    QImage image(QSize(kSize, kSize) * scale, QImage::Format_ARGB32);
    image.fill(QColor(0x33, 0, 0));
    QFont font(fontFamily);
    // The pixel size is already in image pixels because this painter is never scaled.
    font.setPixelSize(30 * scale);
    font.setWeight(QFont::Black);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainterPath glyph;
    glyph.addText(0, 0, font, kTitleGlyph);
    const QRectF r = glyph.boundingRect();
    const QPointF middle(kSize * scale / 2.0, kSize * scale / 2.0);
    QPainter p(&image);
    // Cleared without smoothing, so each pixel is either cut out or left whole.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // addText puts the glyph's baseline at the origin, so its bounding box is moved until its
    // centre sits on the image's middle.
    p.drawPath(glyph.translated(middle - r.center()));
    return image;
}

} // namespace generator
