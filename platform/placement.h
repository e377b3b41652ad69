#pragma once

#include "platform/twips.h"

#include <QRect>

namespace platform {

// The whole-pixel rectangle of a box laid out in twips.
inline QRect pixelRect(const TwipRect& box) {
    return QRect(twipsToPixels(box.left), twipsToPixels(box.top), twipsToPixels(box.width),
                 twipsToPixels(box.height));
}

// The device pixels of a box laid out in twips at a device pixel ratio, each edge on the nearest
// device pixel: boxes that share an edge in twips share it on the screen, and a piece drawn in
// its box covers the very pixels the map gives its prefecture.
inline QRect devicePixelRect(const TwipRect& box, double ratio) {
    const auto at = [ratio](int twips) { return twipsToDevicePixels(twips, ratio); };
    return QRect(QPoint(at(box.left), at(box.top)),
                 QPoint(at(box.left + box.width) - 1, at(box.top + box.height) - 1));
}

} // namespace platform
