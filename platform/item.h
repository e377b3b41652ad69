#pragma once

#include "platform/twips.h"

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

class QPainter;

namespace platform {

class Window;

// Something a window draws itself, in the device pixels of its screen, instead of a widget of
// its own: a piece, a coin or a label. Its place is kept in twips, exactly as written, half
// twips included; it is drawn from the device pixel nearest to that place, at the size its box
// had where it was created, so that whatever is drawn at one place in twips covers whatever
// else is drawn there at every pixel ratio. Items are drawn in the order they were made, a later
// one over an earlier one. An item deleted before its window leaves it at once.
class Item : public QObject {
    Q_OBJECT

public:
    Item(Window& window, const TwipRect& box, Qt::CursorShape cursor);
    ~Item() override;

    Window& window() const { return window_; }

    // Visible: hidden means neither drawn nor hit.
    bool isShown() const { return shown_; }
    void setShown(bool shown);

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return madeBox_.width; }
    float height() const { return madeBox_.height; }
    // Moves without touching the size.
    void move(float left, float top);

    // In logical pixels, each edge on the nearest whole pixel: where a pointer finds it.
    QRect geometry() const;
    QPoint pos() const { return geometry().topLeft(); }
    // Where it is drawn, in device pixels at a pixel ratio.
    QRect deviceRect(qreal ratio) const;

    Qt::CursorShape cursorShape() const { return cursor_; }
    // Whether a press over it lands on it, rather than on what lies beneath.
    virtual bool isClickable() const = 0;
    // A press and a release of the left button over it.
    virtual void click() {}

    // What a screen reader says of it: its name (by default what it shows) and role.
    virtual QString accessibleName() const { return name_; }
    void setAccessibleName(const QString& name);
    QString accessibleDescription() const { return description_; }
    void setAccessibleDescription(const QString& description) { description_ = description; }
    virtual bool isGraphic() const = 0;

    // Draws it with the painter in device pixels: one unit is one pixel of the screen.
    virtual void paint(QPainter& painter, qreal ratio) = 0;

protected:
    // To be called after what it shows has changed, to have it drawn again.
    void changed();
    // Tells screen readers of a change, as a widget would.
    void announce(QAccessible::Event change);

private:
    Window& window_;
    float left_;
    float top_;
    // Its box where it was made, whose size it keeps: its size in device pixels is that box's.
    TwipRect madeBox_;
    bool shown_ = true;
    Qt::CursorShape cursor_;
    QString name_;
    QString description_;
};

} // namespace platform
