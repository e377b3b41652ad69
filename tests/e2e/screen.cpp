#include "tests/e2e/screen.h"

#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace e2e {

// Through a connection of its own to the display DISPLAY names, not the test's own: a test that
// starts an X server of its own (XServer) reads back that server's screen.
QImage grabScreen(const QRect& screen) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_get_image(
        connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(screen.x()),
        static_cast<std::int16_t>(screen.y()), static_cast<std::uint16_t>(screen.width()),
        static_cast<std::uint16_t>(screen.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
    QImage picture;
    // A 24-bit screen sends each pixel as four bytes in the order of QImage's 32-bit RGB.
    const int bytes = reply ? xcb_get_image_data_length(reply) : 0;
    if (bytes == screen.width() * screen.height() * 4) {
        picture =
            QImage(xcb_get_image_data(reply), screen.width(), screen.height(), QImage::Format_RGB32)
                .copy();
        // The fourth byte is padding; QImage expects it opaque.
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] |= 0xff000000u;
        }
    } else {
        ADD_FAILURE() << "cannot read the screen at " << screen.x() << "," << screen.y() << " "
                      << screen.width() << "x" << screen.height();
    }
    std::free(reply);
    xcb_disconnect(connection);
    return picture;
}

QImage waitForScreen(const QRect& screen, const std::function<bool(const QImage&)>& check,
                     std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QImage seen = grabScreen(screen);
    while (!check(seen) && std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(10);
        seen = grabScreen(screen);
    }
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
