#pragma once

#include "platform/twips.h"

#include <QRect>

namespace platform {

// The whole-pixel rectangle of a box laid out in twips.
inline QRect pixelRect(const TwipRect& box) {
    return QRect(twipsToPixels(box.left), twipsToPixels(box.top), twipsToPixels(box.width),
                 twipsToPixels(box.height));
}

} // namespace platform
