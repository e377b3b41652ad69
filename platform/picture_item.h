#pragma once

#include "platform/item.h"
#include "platform/made_for_ratio.h"
#include "platform/picture.h"

#include <QColor>

namespace platform {

// A box its window draws: its back colour, and over it its picture unscaled at its top-left,
// clipped to the box; transparent pixels show the back colour. Clicks and pointer moves pass
// through it to the window. The picture is made for the window's pixel ratio when it is first
// drawn or asked for, and made again for a screen of another ratio: it is never scaled.
class PictureItem : public Item {
    Q_OBJECT

public:
    PictureItem(Window& window, const TwipRect& box, PictureAtRatio picture, QColor back);
    // A plain box of its back colour.
    PictureItem(Window& window, const TwipRect& box, QColor back);

    // The picture for the window's present pixel ratio.
    const Picture& picture() const;

    bool isClickable() const override { return false; }
    bool isGraphic() const override { return true; }
    void paint(QPainter& painter, qreal ratio) override;

private:
    MadeForRatio<Picture> picture_;
    QColor back_;
};

} // namespace platform
