#pragma once

#include <QPoint>
#include <QRect>

namespace platform {

// Where a window's frame goes on a screen: at its designed place when the whole frame fits the
// available area (the screen less its panels); otherwise moved by the least amount that puts it
// on that area, or, when it is larger than the area, with its top-left corner at the area's edge
// so that the title bar and the top-left part stay reachable. The size never changes.
QPoint fitOnScreen(const QRect& designedFrame, const QRect& available);

} // namespace platform
