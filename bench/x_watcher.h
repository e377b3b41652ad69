#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

// Watches the X server from outside the programs under measure: when their top-level windows
// are mapped, and when a screen pixel takes a colour, which is when a window's first frame
// has reached the screen.
class XWatcher {
public:
    XWatcher();
    ~XWatcher();

    XWatcher(const XWatcher&) = delete;
    XWatcher& operator=(const XWatcher&) = delete;

    // When a top-level window whose caption begins with this one was mapped, if one is before
    // the deadline; Qt adds the application's name to a caption that lacks it. Maps of other
    // windows are passed over.
    std::optional<Clock::time_point> waitForMap(const std::string& caption,
                                                Clock::time_point deadline);

    // When the screen pixel first showed the colour (0xRRGGBB), if it does before the deadline;
    // looked at once a millisecond.
    std::optional<Clock::time_point> waitForPixel(int x, int y, std::uint32_t rgb,
                                                  Clock::time_point deadline);
    std::uint32_t pixel(int x, int y);

private:
    std::string caption(xcb_window_t window);
    xcb_atom_t atom(const char* name);

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

} // namespace bench
