/*
 * Wraps the caller's picture function in a ratio cache and draws the result unscaled from the
 * item's device corner. A second cache holds a premultiplied 32-bit conversion of that picture,
 * which is dropped when the item stops taking clicks.
 */
#include "platform/image.h"

#include "platform/window.h"

#include <QPainter>

namespace platform {

Image::Image(Window& window, const TwipRect& box, ImageAtRatio picture, Qt::CursorShape cursor)
    : Item(window, box, cursor), picture_([this, picture = std::move(picture)](qreal ratio) {
          return picture(deviceRect(ratio).size(), ratio);
      }),
      premultipliedCopy_([this](qreal ratio) {
          return picture_.at(ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      }) {}

const QImage& Image::picture() const {
    return picture_.at(window().devicePixelRatioF());
}

void Image::setClickable(bool clickable) {
    clickable_ = clickable;
    if (!clickable)
        premultipliedCopy_.forget();
}

// Pixel for pixel: the picture is made for the ratio, at the size of the box in device pixels.
void Image::paint(QPainter& painter, qreal ratio) {
    const QImage& made = picture_.at(ratio);
    const QImage& shown =
        clickable_ && made.format() == QImage::Format_Alpha8 ? premultipliedCopy_.at(ratio) : made;
    painter.drawImage(QRectF(deviceRect(ratio).topLeft(), shown.size()), shown,
                      QRectF(shown.rect()));
}

} // namespace platform
