#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <chrono>
#include <functional>

// Reading the real display back, as the user would see it.
namespace e2e {

// The pixels of a screen rectangle, 32-bit RGB.
QImage grabScreen(const QRect& screen);

// Grabs the rectangle until the picture on it satisfies the check or the timeout runs out, and
// returns the last picture grabbed: the caller asserts on it, so a failure shows what was seen.
QImage waitForScreen(const QRect& screen, const std::function<bool(const QImage&)>& check,
                     std::chrono::milliseconds timeout);

// Colours that differ in no channel by more than the tolerance, which absorbs rounding in
// colour conversions and blending.
bool sameColour(QRgb a, QRgb b, int tolerance = 8);

// The share of the pixels of an area (in the images' own coordinates) where the two images
// have the same colour; both images must cover the area.
double shareAlike(const QImage& seen, const QImage& expected, const QRegion& area);

// A dark pixel, as the black of a piece or of text is.
bool isDark(QRgb colour);

} // namespace e2e
