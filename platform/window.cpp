#include "platform/window.h"

#include "platform/placement.h"
#include "platform/screen_fit.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

namespace platform {
namespace {

std::int16_t buttonBits(Qt::MouseButtons buttons) {
    return static_cast<std::int16_t>((buttons & Qt::LeftButton ? 1 : 0) |
                                     (buttons & Qt::RightButton ? 2 : 0) |
                                     (buttons & Qt::MiddleButton ? 4 : 0));
}

std::int16_t shiftBits(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                     (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

Window::Window(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Closing the window is what ends the program, so the Quit key does just that.
    new QShortcut(QKeySequence::Quit, this, this, &QWidget::close);
}

void Window::setClientGeometry(const TwipRect& twips) {
    // setGeometry places the client area, not the frame, which is what the layout gives.
    designedClient_ = pixelRect(twips);
    setGeometry(designedClient_);
}

void Window::fitOnItsScreen() {
    const QRect frame = frameGeometry();
    const QRect designedFrame(designedClient_.topLeft() - (geometry().topLeft() - frame.topLeft()),
                              frame.size());
    // The primary screen, not the one the designed place would fall on, which may be another.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint place =
        placeOnScreen(designedFrame, primary->geometry(), primary->availableGeometry());
    if (place != frame.topLeft())
        move(place);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_ || designedClient_.isNull())
        return;
    shownBefore_ = true;
    awaitingFrame_ = true;
    fitOnItsScreen();
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (awaitingFrame_ && event->spontaneous() && frameGeometry() != geometry()) {
        awaitingFrame_ = false;
        fitOnItsScreen();
    }
}

void Window::setPicture(const Picture& picture) {
    picture_ = picture;
    update();
}

void Window::reportPointerMove(QWidget* source, const QMouseEvent* event) {
    const QPointF at = source->mapTo(this, event->position());
    emit pointerMoved(buttonBits(event->buttons()), shiftBits(event->modifiers()),
                      pixelsToTwips(at.x()), pixelsToTwips(at.y()));
}

// Painted one rectangle of the region at a time: clipped to a single rectangle, Qt copies
// whole rows, while a clip of several rectangles sends every row through its span functions
// and, for large areas, through a thread pool, which costs more than the copy itself.
void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRectF pictureRect(QPointF(0, 0), picture_.deviceIndependentSize());
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        if (!pictureRect.contains(QRectF(dirty)))
            painter.fillRect(dirty, palette().color(QPalette::Base));
        picture_.paint(painter, QRectF(dirty));
    }
    if (!painted_) {
        painted_ = true;
        emit firstFramePainted();
    }
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    reportPointerMove(this, event);
}

void forwardPointerMove(QWidget* control, QMouseEvent* event) {
    if (auto* window = qobject_cast<Window*>(control->window()))
        window->reportPointerMove(control, event);
    // Accepting keeps the move from bubbling up to the window and being reported twice.
    event->accept();
}

} // namespace platform
