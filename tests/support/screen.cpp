#include "tests/support/screen.h"

#include "tests/support/wait.h"
#include "tests/support/x11_connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace e2e {

// Through a connection of its own to the display DISPLAY names, not the test's own: a test that
// starts an X server of its own (XServer) reads back that server's screen.
QImage grabScreen(const QRect& screen) {
    const auto pixels =
        x11::Connection().pixels({screen.x(), screen.y(), screen.width(), screen.height()});
    if (!pixels) {
        ADD_FAILURE() << "cannot read the screen at " << screen.x() << "," << screen.y() << " "
                      << screen.width() << "x" << screen.height();
        return {};
    }
    QImage picture(screen.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = 0xff000000u | (*pixels)[static_cast<std::size_t>(y) * screen.width() + x];
    }
    return picture;
}

QImage waitForScreen(const QRect& screen, const std::function<bool(const QImage&)>& check,
                     std::chrono::milliseconds timeout) {
    QImage seen;
    waitUntil(
        [&] {
            seen = grabScreen(screen);
            return check(seen);
        },
        timeout);
    return seen;
}

bool sameColour(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

double shareAlike(const QImage& seen, const QImage& expected, const QRegion& area) {
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    long alike = 0;
    long all = 0;
    for (const QRect& rect : area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x)
                alike += sameColour(lineA[x], lineB[x]) ? 1 : 0;
            all += rect.width();
        }
    }
    return all == 0 ? 0.0 : static_cast<double>(alike) / static_cast<double>(all);
}

// Every channel low: the map's pure blue is bright in its own channel, black is in none.
bool isDark(QRgb colour) {
    return std::max({qRed(colour), qGreen(colour), qBlue(colour)}) < 100;
}

} // namespace e2e
