#include "platform/caption_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>

namespace platform {
namespace {

// The outline of the caption's glyphs, where the control lays it out.
QRectF inkOf(const QFont& font, const QString& caption, const CaptionPlace& place) {
    const QFontMetricsF metrics(font);
    const QSizeF line(metrics.horizontalAdvance(caption), metrics.height());
    const qreal left = place.alignment & Qt::AlignHCenter
                           ? place.box.center().x() - line.width() / 2
                           : place.box.left();
    const qreal top = place.box.center().y() - line.height() / 2;
    QPainterPath glyphs;
    glyphs.addText(left, top + metrics.ascent(), font, caption);
    return glyphs.boundingRect();
}

// A caption of spaces alone has no ink, and fits.
bool fits(const QFont& font, const QString& caption, const CaptionPlace& place) {
    const QRectF ink = inkOf(font, caption, place);
    return ink.isEmpty() || place.room.contains(ink);
}

} // namespace

// Half a pixel more: the glyphs are drawn from whole pixels, up to half a pixel from where their
// outlines put them.
QRectF roomInsideEdge(const QRectF& face) {
    return face.adjusted(3.5, 1, -3.5, -1);
}

QFont fittedFont(const QFont& font, const QString& caption, const CaptionPlace& place) {
    if (fits(font, caption, place))
        return font;
    QFont smaller = font;
    for (int pixels = QFontInfo(font).pixelSize() - 1; pixels > 1; --pixels) {
        smaller.setPixelSize(pixels);
        if (fits(smaller, caption, place))
            break;
    }
    return smaller;
}

} // namespace platform
