#pragma once

#include "platform/twips.h"

#include <QRect>

namespace e2e {

// The device pixels of a box laid out in twips on a screen at a device pixel ratio: at 1, the
// whole-pixel rectangle a control is placed on.
inline QRect deviceRect(const platform::TwipRect& box, double ratio) {
    using platform::twipsToDevicePixels;
    return {twipsToDevicePixels(box.left, ratio), twipsToDevicePixels(box.top, ratio),
            twipsToDevicePixels(box.width, ratio), twipsToDevicePixels(box.height, ratio)};
}

} // namespace e2e
