#include "platform/image.h"

#include "platform/window.h"

#include <QPainter>

namespace platform {

Image::Image(Window& window, const TwipRect& box, ImageAtRatio picture, Qt::CursorShape cursor)
    : Item(window, box, cursor), source_(std::move(picture)) {}

const QImage& Image::picture() const {
    return pictureFor(window().devicePixelRatioF());
}

const QImage& Image::pictureFor(qreal ratio) const {
    if (madeFor_ != ratio) {
        picture_ = source_(deviceRect(ratio).size(), ratio);
        madeFor_ = ratio;
    }
    return picture_;
}

void Image::setClickable(bool clickable) {
    clickable_ = clickable;
}

// Pixel for pixel: the picture is made for the ratio, at the size of the box in device pixels.
void Image::paint(QPainter& painter, qreal ratio) {
    const QImage& shown = pictureFor(ratio);
    painter.drawImage(QRectF(deviceRect(ratio).topLeft(), shown.size()), shown,
                      QRectF(shown.rect()));
}

} // namespace platform
