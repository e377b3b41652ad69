#include "platform/image.h"

#include "platform/window.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {
namespace {

// The picture stretched smoothly to a size in device pixels. A picture that already has that
// size is shared, not copied.
QPixmap stretchedTo(const QPixmap& picture, const QSize& pixels, qreal ratio) {
    if (picture.size() == pixels && picture.devicePixelRatio() == ratio)
        return picture;
    QPixmap stretched(pixels);
    stretched.setDevicePixelRatio(ratio);
    stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), stretched.deviceIndependentSize()), picture,
                       QRectF(picture.rect()));
    return stretched;
}

} // namespace

Image::Image(QWidget* parent, const TwipRect& box, PictureSource picture, Qt::CursorShape cursor)
    : QWidget(parent), picture_(std::move(picture)) {
    place_.attach(this, box.left, box.top, box.width, box.height);
    setCursor(cursor);
    setMouseTracking(true);
}

void Image::setClickable(bool clickable) {
    clickable_ = clickable;
    pressed_ = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

// Stretched once and then drawn pixel for pixel: stretching on every paint, even to the
// picture's own size, made each step of a drag cost ten times as much.
void Image::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (stretched_.size() != pixels || stretched_.devicePixelRatio() != ratio)
        stretched_ = stretchedTo(picture(), pixels, ratio);
    QPainter(this).drawPixmap(0, 0, stretched_);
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
