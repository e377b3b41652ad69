/*
 * Keeps an item's place in twips and maps it to logical pixels for hits and to device pixels for
 * drawing, telling the window of each change that alters what is drawn. Construction registers the
 * item with its window and destruction removes it, so the window's list holds only living items.
 */
#include "platform/item.h"

#include "platform/placement.h"
#include "platform/window.h"

namespace platform {

Item::Item(Window& window, const TwipRect& box, Qt::CursorShape cursor)
    : QObject(&window), window_(window), left_(box.left), top_(box.top), madeBox_(box),
      cursor_(cursor) {
    window.addItem(this);
}

Item::~Item() {
    window_.removeItem(*this);
}

void Item::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    window_.itemChanged(*this, QRect());
    // A widget tells of it only while its window is on the screen.
    if (window_.isVisible())
        announce(shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void Item::move(float left, float top) {
    if (left == left_ && top == top_)
        return;
    // The old device rect is taken before the place changes so the window can redraw where the
    // item was; a hidden item moves without telling the window.
    const QRect before = deviceRect(window_.devicePixelRatioF());
    left_ = left;
    top_ = top;
    if (shown_)
        window_.itemChanged(*this, before);
}

QRect Item::geometry() const {
    return QRect(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(madeBox_.width),
                 twipsToPixels(madeBox_.height));
}

QRect Item::deviceRect(qreal ratio) const {
    return QRect(QPoint(twipsToDevicePixels(left_, ratio), twipsToDevicePixels(top_, ratio)),
                 devicePixelRect(madeBox_, ratio).size());
}

void Item::setAccessibleName(const QString& name) {
    name_ = name;
    announce(QAccessible::NameChanged);
}

void Item::announce(QAccessible::Event change) {
    QAccessibleEvent event(this, change);
    QAccessible::updateAccessibility(&event);
}

void Item::changed() {
    if (shown_)
        window_.itemChanged(*this, QRect());
}

} // namespace platform
