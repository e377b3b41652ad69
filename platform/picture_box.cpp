#include "platform/picture_box.h"

#include "platform/placement.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent, const TwipRect& box, PictureAtRatio picture,
                       const PictureBoxStyle& style)
    : QWidget(parent), picture_(std::move(picture)), style_(style) {
    setGeometry(pixelRect(box));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Asked for at paint time too, so that a window moved to a screen of another ratio, which Qt
// paints again whole, shows the picture made for that ratio.
const Picture& PictureBox::picture() const {
    return picture_.at(devicePixelRatioF());
}

// Painted one rectangle of the region at a time, as the window is: where other controls lie over
// this one, the region has many rectangles, and painting through all of them at once would
// send every row through Qt's span functions and its thread pool.
void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int inset = style_.border ? 1 : 0;
    const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        painter.fillRect(dirty, style_.background);
        // The picture is drawn inside the border and no further.
        painter.translate(inset, inset);
        picture().paint(painter, QRectF((dirty & inside).translated(-inset, -inset)));
        painter.translate(-inset, -inset);
    }
    if (style_.border) {
        painter.setClipping(false);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace platform
