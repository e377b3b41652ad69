#pragma once

#include "platform/made_for_ratio.h"
#include "platform/picture.h"
#include "platform/twips.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QChildEvent;
class QMouseEvent;
class QMoveEvent;
class QShowEvent;

namespace platform {

class Item;

// A top-level window whose client area is laid out in twips. It draws its background picture,
// made for the pixel ratio of its screen, unscaled at the top-left over the system window
// colour, and over it its items, in device pixels. It reports every pointer move over its client
// area, whichever of its items or controls lies under the pointer. It opens at its designed
// place on the primary screen, moved only as far as it takes to lie on a screen too small for it,
// and the platform's Quit key closes it.
class Window : public QWidget {
    Q_OBJECT

public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Client area size and its designed top-left corner on the screen.
    void setClientGeometry(const TwipRect& twips);

    // The background for the window's present pixel ratio.
    const Picture& picture() const;
    void setPicture(PictureAtRatio source);

    const std::vector<Item*>& items() const { return items_; }
    // The frontmost shown item at a point of the client area that takes a press there, or none.
    Item* itemAt(QPointF at) const;

    // Called by the items as they are made and deleted.
    void addItem(Item* item) { items_.push_back(item); }
    void removeItem(Item& item);
    // Draws again where the item was (`before`, in device pixels) and where it is now.
    void itemChanged(const Item& item, const QRect& before);

signals:
    // Button and Shift as bit sets (1 left, 2 right, 4 middle; 1 shift, 2 ctrl, 4 alt); X and Y
    // in twips of the client area.
    void pointerMoved(std::int16_t button, std::int16_t shift, float x, float y);
    // Emitted while the window paints its first frame; a queued connection runs its slot once
    // that frame is on the screen.
    void firstFramePainted();
    // Emitted after each paint, the first included; queued in the same way.
    void framePainted();

protected:
    // Watches the controls made on it for the pointer moves over them.
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void fitOnItsScreen();
    void paintItems(QPainter& painter, const QRect& pixels, qreal ratio);
    void reportPointerMove(QWidget* source, const QMouseEvent& event);
    void showCursorOf(QPointF at);

    MadeForRatio<Picture> picture_;
    std::vector<Item*> items_; // back to front
    Item* pressed_ = nullptr;
    QRect designedClient_;
    bool shownBefore_ = false;
    // A window manager adds its frame only once the window is on the screen; the place is fitted
    // again, once, when the frame is known.
    bool awaitingFrame_ = false;
    bool painted_ = false;
};

} // namespace platform
