#pragma once

#include "tests/support/x11_connection.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace x11 {

using Clock = std::chrono::steady_clock;

// When each top-level window was mapped, as the X server tells it, with its caption then. A
// thread of its own takes the server's notice as it comes, so the time is that of the program's
// own map, not of a test's next look at the screen. Maps are noted from when it is made. Throws
// as Connection does.
class MapTimes {
public:
    MapTimes();
    ~MapTimes();

    MapTimes(const MapTimes&) = delete;
    MapTimes& operator=(const MapTimes&) = delete;

    // When the window was first mapped, once the notice of it has come, within the timeout: a
    // window seen mapped was noticed, but the notice may still be on its way.
    std::optional<Clock::time_point> mappedAt(xcb_window_t window,
                                              std::chrono::milliseconds timeout) const;
    // When a window of exactly this caption was mapped, the first such map after the one this
    // last returned, if one comes before the deadline: maps of other windows are passed over.
    std::optional<Clock::time_point> nextMapOf(std::string_view caption,
                                               Clock::time_point deadline);

private:
    struct Map {
        xcb_window_t window;
        std::string caption;
        Clock::time_point time;
    };

    void noteMaps(const std::stop_token& stop);

    Connection connection_;
    mutable std::mutex mutex_;
    mutable std::condition_variable noted_;
    std::vector<Map> maps_;
    std::size_t passed_ = 0; // of maps_, by nextMapOf
    std::jthread listener_;  // last: it uses the members above
};

} // namespace x11
