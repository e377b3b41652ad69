/*
 * Builds a mask by reading each pixel of the rectangle from an RGB32 copy of the picture and
 * marking every pixel that isDark judges dark.
 */
#include "tests/support/dark_mask.h"

#include "tests/support/screen.h"

namespace e2e {

DarkMask::DarkMask(const QImage& picture, const QRect& rect) : DarkMask(rect) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // The RGB32 copy gives one QRgb per pixel, so a scan line can be indexed directly by
        // absolute x.
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (isDark(line[x]))
                mark({x, y});
    }
}

} // namespace e2e
