#include "bench/screen_pixel.h"

#include <stdexcept>
#include <thread>

namespace bench {

std::uint32_t screenPixel(const x11::Connection& x, int left, int top) {
    const auto pixels = x.pixels({left, top, 1, 1});
    if (!pixels)
        throw std::runtime_error("cannot read the screen");
    return pixels->front();
}

// Sleeps between looks, so that the watcher takes neither a core nor the X server's time from
// the program it times; a look every millisecond is fine enough for starts of a tenth of a second.
std::optional<Clock::time_point> waitForPixel(const x11::Connection& x, int left, int top,
                                              std::uint32_t rgb, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (screenPixel(x, left, top) == rgb)
            return Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

} // namespace bench
