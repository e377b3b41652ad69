#pragma once

#include "tests/support/x11_connection.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace bench {

using Clock = std::chrono::steady_clock;

// One pixel of the X screen, 0xRRGGBB: when a pixel takes a window's colour, the window's first
// frame has reached the screen.
std::uint32_t screenPixel(const x11::Connection& x, int left, int top);

// When the screen pixel first showed the colour, if it does before the deadline; looked at once
// a millisecond.
std::optional<Clock::time_point> waitForPixel(const x11::Connection& x, int left, int top,
                                              std::uint32_t rgb, Clock::time_point deadline);

} // namespace bench
