/*
 * Fits a designed frame onto the available area, one axis at a time.
 */
#include "platform/screen_fit.h"

#include <algorithm>

namespace platform {
namespace {

int fitAlong(int start, int length, int areaStart, int areaLength) {
    // A frame longer than the area gets lastStart equal to areaStart: length 900 in area 0..800
    // clamps any start to 0.
    const int lastStart = std::max(areaStart, areaStart + areaLength - length);
    return std::clamp(start, areaStart, lastStart);
}

} // namespace

QPoint placeOnScreen(const QRect& designedFrame, const QRect& screen, const QRect& available) {
    const QRect frame = designedFrame.translated(screen.topLeft());
    return {fitAlong(frame.x(), frame.width(), available.x(), available.width()),
            fitAlong(frame.y(), frame.height(), available.y(), available.height())};
}

} // namespace platform
