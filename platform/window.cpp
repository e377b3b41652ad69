#include "platform/window.h"

#include "platform/item.h"
#include "platform/item_accessibility.h"
#include "platform/placement.h"
#include "platform/screen_fit.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <utility>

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

// A rectangle in logical pixels as the device pixels it touches, and back.
QRect toDevice(const QRect& logical, qreal ratio) {
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
        .toAlignedRect();
}
QRect toLogical(const QRect& device, qreal ratio) {
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
}

} // namespace

Window::Window(QWidget* parent) : QWidget(parent) {
    installItemAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Closing the window is what ends the program, so the Quit key does just that.
    new QShortcut(QKeySequence::Quit, this, this, &QWidget::close);
}

// The items are the window's children, which Qt would delete only after the window's own
// members: they go first, each leaving the list while it is still there.
Window::~Window() {
    while (!items_.empty())
        delete items_.back();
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

const Picture& Window::picture() const {
    return picture_.at(devicePixelRatioF());
}

void Window::setPicture(PictureAtRatio source) {
    picture_ = MadeForRatio<Picture>(std::move(source));
    update();
}

Item* Window::itemAt(QPointF at) const {
    const QPoint pixel = at.toPoint();
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        if ((*item)->isShown() && (*item)->isClickable() && (*item)->geometry().contains(pixel))
            return *item;
    return nullptr;
}

void Window::removeItem(Item& item) {
    if (item.isShown())
        itemChanged(item, QRect());
    std::erase(items_, &item);
    if (pressed_ == &item)
        pressed_ = nullptr;
}

// A pixel more all round: the rectangles Qt repaints are whole logical pixels, which it scales
// to device pixels by rounding.
void Window::itemChanged(const Item& item, const QRect& before) {
    const qreal ratio = devicePixelRatioF();
    const QMargins margin(1, 1, 1, 1);
    if (!before.isEmpty())
        update(toLogical(before, ratio) + margin);
    update(toLogical(item.deviceRect(ratio), ratio) + margin);
}

void Window::reportPointerMove(QWidget* source, const QMouseEvent& event) {
    const QPointF at = source->mapTo(this, event.position());
    emit pointerMoved(buttonBits(event.buttons()), shiftBits(event.modifiers()),
                      pixelsToTwips(at.x()), pixelsToTwips(at.y()));
}

// A control, a button for one, may keep a move to itself, as a button held down does: the window
// hears of every move over a control as it reaches the control, and the control passes none on,
// so that none is heard twice. Controls are watched from the moment they are made on the window.
void Window::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) {
        auto* control = static_cast<QWidget*>(event->child());
        control->setMouseTracking(true);
        control->setAttribute(Qt::WA_NoMousePropagation);
        control->installEventFilter(this);
    }
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        reportPointerMove(static_cast<QWidget*>(watched), static_cast<QMouseEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

// Painted one rectangle of the region at a time: clipped to a single rectangle, Qt copies
// whole rows, while a clip of several rectangles sends every row through its span functions
// and, for large areas, through a thread pool, which costs more than the copy itself.
// Each rectangle is clipped to the device pixels it touches, so that neighbouring rectangles
// leave no pixel between them unpainted at a fractional ratio.
void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QTransform devicePixels = QTransform::fromScale(1 / ratio, 1 / ratio);
    const Picture& background = picture();
    const QRectF pictureRect(QPointF(0, 0), background.deviceIndependentSize());
    for (const QRect& dirty : event->region()) {
        const QRect pixels = toDevice(dirty, ratio);
        painter.setWorldTransform(devicePixels);
        painter.setClipRect(pixels);
        if (!pictureRect.contains(QRectF(dirty)))
            painter.fillRect(pixels, palette().color(QPalette::Base));
        painter.resetTransform();
        background.paint(painter, QRectF(dirty));
        painter.setWorldTransform(devicePixels);
        paintItems(painter, pixels, ratio);
        painter.resetTransform();
    }
    if (!painted_) {
        painted_ = true;
        emit firstFramePainted();
    }
    emit framePainted();
}

void Window::paintItems(QPainter& painter, const QRect& pixels, qreal ratio) {
    for (Item* item : items_)
        if (item->isShown() && item->deviceRect(ratio).intersects(pixels))
            item->paint(painter, ratio);
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    reportPointerMove(this, *event);
    // After the report, which may have moved an item under the pointer.
    showCursorOf(event->position());
}

void Window::showCursorOf(QPointF at) {
    const Item* under = itemAt(at);
    const Qt::CursorShape shape = under ? under->cursorShape() : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

// A click is a press and a release of the left button on the same item, which still takes it.
void Window::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? itemAt(event->position()) : nullptr;
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    Item* pressed = std::exchange(pressed_, nullptr);
    if (pressed && event->button() == Qt::LeftButton && pressed->isShown() &&
        pressed->isClickable() && pressed->geometry().contains(event->position().toPoint()))
        pressed->click();
}

} // namespace platform
