#include "platform/picture_item.h"

#include "platform/window.h"

#include <QPainter>

namespace platform {

PictureItem::PictureItem(Window& window, const TwipRect& box, PictureAtRatio picture, QColor back)
    : Item(window, box, Qt::ArrowCursor), picture_(std::move(picture)), back_(back) {}

PictureItem::PictureItem(Window& window, const TwipRect& box, QColor back)
    : PictureItem(window, box, PictureAtRatio(), back) {}

const Picture& PictureItem::picture() const {
    return picture_.at(window().devicePixelRatioF());
}

// Pixel for pixel: the picture is made for the ratio, and only what fits the box is drawn.
void PictureItem::paint(QPainter& painter, qreal ratio) {
    const QRect box = deviceRect(ratio);
    painter.fillRect(box, back_);
    painter.translate(box.topLeft());
    picture_.at(ratio).paintPixels(painter, QRect(QPoint(0, 0), box.size()));
    painter.translate(-box.topLeft());
}

} // namespace platform
