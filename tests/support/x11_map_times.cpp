#include "tests/support/x11_map_times.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace x11 {

MapTimes::MapTimes() {
    // Top-level windows are children of the root when no window manager reparents them.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that no map comes between this and the listening.
    xcb_generic_error_t* error = xcb_request_check(
        connection_.get(), xcb_change_window_attributes_checked(
                               connection_.get(), connection_.root(), XCB_CW_EVENT_MASK, &events));
    std::free(error);
    if (error != nullptr)
        throw std::runtime_error("cannot listen to the X server's maps");
    listener_ = std::jthread([this](const std::stop_token& stop) { noteMaps(stop); });
}

MapTimes::~MapTimes() = default;

std::optional<Clock::time_point> MapTimes::mappedAt(xcb_window_t window,
                                                    std::chrono::milliseconds timeout) const {
    const auto ofWindow = [&](const Map& map) { return map.window == window; };
    std::unique_lock lock(mutex_);
    if (!noted_.wait_for(lock, timeout, [&] { return std::ranges::any_of(maps_, ofWindow); }))
        return std::nullopt;
    return std::ranges::find_if(maps_, ofWindow)->time;
}

std::optional<Clock::time_point> MapTimes::nextMapOf(std::string_view caption,
                                                     Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    std::optional<Clock::time_point> found;
    noted_.wait_until(lock, deadline, [&] {
        for (; passed_ < maps_.size() && !found; ++passed_)
            if (maps_[passed_].caption == caption)
                found = maps_[passed_].time;
        return found.has_value();
    });
    return found;
}

// Waits on the connection, waking a few times a second to see whether to stop. The caption is
// read as the map is noted, while the window surely lives.
void MapTimes::noteMaps(const std::stop_token& stop) {
    pollfd server{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
    while (!stop.stop_requested() && xcb_connection_has_error(connection_.get()) == 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
            const auto now = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
                std::string caption = connection_.caption(window);
                {
                    const std::scoped_lock lock(mutex_);
                    maps_.push_back({window, std::move(caption), now});
                }
                noted_.notify_all();
            }
            std::free(event);
        }
        poll(&server, 1, 100);
    }
}

} // namespace x11
