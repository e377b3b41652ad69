/*
 * Draws the two window icons at any pixel size from a 32-pixel design: both scale the design by
 * size/32, the main icon filling the island polygons in red on white and the title icon clearing a
 * kanji outline out of a dark red square.
 */
#include "assets/drawing/icon_pictures.h"

#include <QFont>
#include <QPainter>

namespace drawing {
namespace {

const QString kTitleGlyph = "県";

// Drawn without smoothing, so that each pixel is either the shape or the ground.
QTransform designToPixels(int size) {
    // A 48-pixel icon scales by 1.5, so the design point (10, 20) lands at (15, 30).
    const double scale = static_cast<double>(size) / kIconDesignSize;
    return QTransform::fromScale(scale, scale);
}

} // namespace

QImage drawMainIcon(const std::vector<QPolygonF>& islands, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setTransform(designToPixels(size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0, 0));
    for (const QPolygonF& island : islands) {
        p.drawPolygon(island);
    }
    return image;
}

QPainterPath titleGlyphIn(const QString& fontFamily) {
    QFont font(fontFamily);
    font.setPixelSize(30);
    font.setWeight(QFont::Black);
    QPainterPath glyph;
    glyph.addText(0, 0, font, kTitleGlyph);
    // Moved so that the glyph's bounding box is centred on (16, 16), the middle of the design.
    return glyph.translated(QPointF(kIconDesignSize, kIconDesignSize) / 2 -
                            glyph.boundingRect().center());
}

QImage drawTitleIcon(const QPainterPath& glyph, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(0x33, 0, 0));
    QPainter p(&image);
    p.setTransform(designToPixels(size));
    // Clear mode makes the covered pixels transparent whatever the brush colour, which is why this
    // image has an alpha channel.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(glyph);
    return image;
}

} // namespace drawing
