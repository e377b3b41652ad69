#include "platform/picture_box.h"

#include "platform/placement.h"
#include "platform/window.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent, const TwipRect& box, PictureSource picture,
                       const PictureBoxStyle& style)
    : QWidget(parent), picture_(std::move(picture)), style_(style) {
    setGeometry(pixelRect(box));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), style_.background);
    const int inset = style_.border ? 1 : 0;
    painter.setClipRect(rect().adjusted(inset, inset, -inset, -inset));
    painter.drawPixmap(inset, inset, picture());
    if (style_.border) {
        painter.setClipping(false);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    forwardPointerMove(this, event);
}

} // namespace platform
