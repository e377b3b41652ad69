#pragma once

#include "platform/item.h"
#include "platform/made_for_ratio.h"

#include <QImage>

#include <functional>

namespace platform {

// Its picture for a device pixel ratio, one pixel for each device pixel of its box, whose size
// in device pixels it is given.
using ImageAtRatio = std::function<QImage(QSize pixels, qreal ratio)>;

// Shows its picture at its place, unscaled. Transparent pixels show what lies beneath, yet the
// whole rectangle takes clicks. Made unclickable, it is still drawn but clicks and pointer moves
// pass through it to what lies beneath. The picture is made when it is first drawn or asked
// for, and made again for a screen of another ratio.
class Image : public Item {
    Q_OBJECT

public:
    Image(Window& window, const TwipRect& box, ImageAtRatio picture, Qt::CursorShape cursor);

    // The picture for the window's present pixel ratio.
    const QImage& picture() const;

    bool isClickable() const override { return clickable_; }
    void setClickable(bool clickable);

    void click() override { emit clicked(); }
    bool isGraphic() const override { return true; }
    void paint(QPainter& painter, qreal ratio) override;

signals:
    void clicked();

private:
    MadeForRatio<QImage> picture_;
    // A picture of coverage alone (a piece's, Format_Alpha8) keeps a quarter of the memory of a
    // 32-bit one, but QPainter draws it several times slower: while the item takes the pointer, as
    // the held piece dragged across the board does, it draws from this 32-bit copy, which it lets
    // go once it no longer takes the pointer.
    MadeForRatio<QImage> premultipliedCopy_;
    bool clickable_ = true;
};

} // namespace platform
