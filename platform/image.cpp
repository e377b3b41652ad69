#include "platform/image.h"

#include "platform/window.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Image::Image(QWidget* parent, const TwipRect& box, const QPixmap& picture, Qt::CursorShape cursor)
    : QWidget(parent), picture_(picture) {
    place_.attach(this, box.left, box.top, box.width, box.height);
    setCursor(cursor);
    setMouseTracking(true);
}

void Image::setClickable(bool clickable) {
    clickable_ = clickable;
    pressed_ = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

void Image::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button on the same image.
void Image::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

void Image::mouseMoveEvent(QMouseEvent* event) {
    forwardPointerMove(this, event);
}

} // namespace platform
