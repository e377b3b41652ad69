#include "tests/e2e/screen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace e2e {

QImage grabScreen(const QRect& screen) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, screen.x(), screen.y(), screen.width(), screen.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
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
