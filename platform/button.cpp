/*
 * Draws a push button placed from twips, with a flat face colour and a bevel whose light and dark
 * edges swap while it is pressed. The caption is shrunk to fit inside the bevel, and a dotted
 * rectangle shows focus.
 */
#include "platform/button.h"

#include "platform/caption_fit.h"
#include "platform/placement.h"

#include <QPainter>

namespace platform {

Button::Button(QWidget* parent, const TwipRect& box, const QString& caption, const QColor& face,
               const QColor& text)
    : QPushButton(caption, parent), face_(face), text_(text) {
    // The box is given in twips and turned into pixels for Qt's geometry.
    setGeometry(pixelRect(box));
}

void Button::setCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

// A flat face in the button's colour inside a two-tone bevel that sinks while pressed.
void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, face_);
    const bool down = isDown();
    const QColor light = down ? QColor(Qt::darkGray) : QColor(Qt::white);
    const QColor dark = down ? QColor(Qt::white) : QColor(Qt::darkGray);
    painter.setPen(light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    painter.setPen(text_);
    painter.setFont(fittedFont(font(), text(), {face, roomInsideEdge(face), Qt::AlignHCenter}));
    // While pressed, the caption moves one pixel right and one pixel down, so the button looks
    // pushed in.
    painter.drawText(face.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Inset 3 pixels from the top left and 4 from the bottom right, clear of the one-pixel
        // bevel.
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
}

} // namespace platform
