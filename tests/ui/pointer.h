#pragma once

#include "platform/item.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace test {

// A point of the client area given in twips, as pixels with the fraction kept: 1691 twips is
// 112.7333 px, which the window reports as 1691 again.
inline QPointF atTwips(double x, double y) {
    return {x / platform::kTwipsPerPixel, y / platform::kTwipsPerPixel};
}

// A mouse over one window, sending real Qt mouse events where Qt would deliver them: to the
// frontmost shown child widget under the point, else to the window itself, which hands them to
// the frontmost of its items there that takes them (hidden and unclickable pieces do not).
// Points are pixels of the client area.
class Pointer {
public:
    explicit Pointer(QWidget& window) : window_(window) {}

    // The widget or the window's item that a press at the point reaches.
    QObject& under(QPointF at) const {
        QWidget& widget = widgetUnder(at);
        auto* window = qobject_cast<platform::Window*>(&widget);
        platform::Item* item = window ? window->itemAt(at) : nullptr;
        return item ? static_cast<QObject&>(*item) : widget;
    }

    // Each returns the widget or item that the event reached.
    QObject& moveTo(QPointF at) {
        send(widgetUnder(at), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        return under(at);
    }
    QObject& clickAt(QPointF at) {
        QObject& target = under(at);
        pressAndRelease(widgetUnder(at), at);
        return target;
    }
    // Presses and releases at the middle of a widget, wherever it is, without a move first.
    void click(QWidget& widget) {
        const QPointF middle = QRectF(widget.geometry()).center();
        pressAndRelease(widget, widget.parentWidget()->mapTo(&window_, middle));
    }
    // The same at the middle of an item of the window, which the window hands the press to.
    void click(const platform::Item& item) {
        pressAndRelease(window_, QRectF(item.geometry()).center());
    }

    // A move as the window system hands it to Qt, which picks the receiver itself and gives it
    // the position in whole pixels.
    void moveThroughWindowSystem(QPointF at) {
        QWindow* handle = window_.windowHandle();
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, timestamp_ += 1000);
    }

private:
    void pressAndRelease(QWidget& target, QPointF at) {
        send(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    QWidget& widgetUnder(QPointF at) const {
        QWidget* child = window_.childAt(at.toPoint());
        return child ? *child : window_;
    }

    // The position keeps its fraction of a pixel, so that every whole twip can be reached; Qt's
    // own dispatch from the window system hands the receiver whole pixels, 15 twips apart.
    void send(QWidget& target, QEvent::Type type, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons held) {
        const QPointF local = at - QPointF(target.mapTo(&window_, QPoint(0, 0)));
        QMouseEvent event(type, local, at, window_.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }

    QWidget& window_;
    int timestamp_ = 0;
};

} // namespace test
