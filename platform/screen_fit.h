#pragma once

#include <QPoint>
#include <QRect>

namespace platform {

// Where a window's frame goes on a screen. Its designed place is measured from the screen's
// top-left corner, as the layouts were made on a desktop whose primary screen starts at the
// origin. It stays there when the whole frame fits the available area (the screen less its
// panels); otherwise it is moved by the least amount that puts it on that area, or, when it is
// larger than the area, with its top-left corner at the area's edge so that the title bar and the
// top-left part stay reachable. The size never changes.
QPoint placeOnScreen(const QRect& designedFrame, const QRect& screen, const QRect& available);

} // namespace platform
