#pragma once

#include "tests/e2e/x_desktop.h"

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace e2e {

// When each top-level window was first mapped, as the X server tells it. A thread of its own
// takes the server's notice as it comes, so the time is that of the program's own map, not of a
// test's next look at the screen. Maps are noted from when it is made.
class MapTimes {
public:
    MapTimes();
    ~MapTimes();

    MapTimes(const MapTimes&) = delete;
    MapTimes& operator=(const MapTimes&) = delete;

    // Whether it listens: false when the X server could not be reached.
    bool isListening() const { return listening_; }
    // When the window was mapped, once the notice of it has come, within the timeout: a window
    // seen mapped was noticed, but the notice may still be on its way to the listening thread.
    std::optional<std::chrono::steady_clock::time_point>
    mappedAt(WindowId window, std::chrono::milliseconds timeout) const;

private:
    void noteMaps(const std::stop_token& stop);

    xcb_connection_t* connection_;
    bool listening_ = false;
    mutable std::mutex mutex_;
    mutable std::condition_variable noted_;
    std::map<WindowId, std::chrono::steady_clock::time_point> mapped_;
    std::jthread listener_; // last: it uses the members above
};

} // namespace e2e
