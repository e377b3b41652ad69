#pragma once

#include "platform/twips.h"

#include <QRect>

namespace e2e {

// The device pixels of a box laid out in twips on a screen at a device pixel ratio, each edge on
// the nearest device pixel, as the main window draws its pieces, coins and labels: at 1, the
// whole-pixel rectangle a control is placed on.
inline QRect deviceRect(const platform::TwipRect& box, double ratio) {
    const auto at = [ratio](int twips) { return platform::twipsToDevicePixels(twips, ratio); };
    return QRect(QPoint(at(box.left), at(box.top)),
                 QPoint(at(box.left + box.width) - 1, at(box.top + box.height) - 1));
}

} // namespace e2e
