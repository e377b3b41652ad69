#include "platform/screen_fit.h"

#include <algorithm>

namespace platform {
namespace {

int fitAlong(int start, int length, int areaStart, int areaLength) {
    const int lastStart = std::max(areaStart, areaStart + areaLength - length);
    return std::clamp(start, areaStart, lastStart);
}

} // namespace

QPoint fitOnScreen(const QRect& designedFrame, const QRect& available) {
    return {fitAlong(designedFrame.x(), designedFrame.width(), available.x(), available.width()),
            fitAlong(designedFrame.y(), designedFrame.height(), available.y(), available.height())};
}

} // namespace platform
