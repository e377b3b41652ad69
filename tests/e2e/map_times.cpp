/*
 * Notes the steady-clock time at which the X server first reports each window mapped. The
 * constructor opens its own connection and asks for substructure notices on the root window. Only
 * when that request succeeds does it start the listener thread, so listening_ is true exactly when
 * a thread runs. noteMaps stores times under mutex_ and wakes the waiters on noted_, which
 * mappedAt blocks on.
 */
#include "tests/e2e/map_times.h"

#include <poll.h>

#include <cstdlib>

namespace e2e {

MapTimes::MapTimes() : connection_(xcb_connect(nullptr, nullptr)) {
    // With no server, listening_ stays false and no thread starts; the destructor still
    // disconnects.
    if (xcb_connection_has_error(connection_) != 0)
        return;
    // Only the first screen's root window is watched.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that no map comes between this and the listening.
    xcb_generic_error_t* error = xcb_request_check(
        connection_,
        xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &events));
    listening_ = error == nullptr;
    std::free(error);
    if (listening_)
        listener_ = std::jthread([this](const std::stop_token& stop) { noteMaps(stop); });
}

MapTimes::~MapTimes() {
    // The thread is joined before the connection is closed, because it polls that connection.
    listener_ = {}; // asks it to stop and joins it
    xcb_disconnect(connection_);
}

std::optional<std::chrono::steady_clock::time_point>
MapTimes::mappedAt(WindowId window, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The predicate is checked under the lock, so a map noted before the wait began is found at
    // once. A timeout gives nullopt.
    if (!noted_.wait_for(lock, timeout, [&] { return mapped_.contains(window); }))
        return std::nullopt;
    return mapped_.at(window);
}

// Waits on the connection, waking a few times a second to see whether to stop.
void MapTimes::noteMaps(const std::stop_token& stop) {
    pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (!stop.stop_requested() && xcb_connection_has_error(connection_) == 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const auto now = std::chrono::steady_clock::now();
            // The top bit of response_type marks events sent by other clients; masking it off
            // counts those maps too.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                {
                    const std::scoped_lock lock(mutex_);
                    // try_emplace keeps the first time; a later map of the same window leaves it
                    // unchanged.
                    mapped_.try_emplace(map->window, now);
                }
                noted_.notify_all();
            }
            // Every event is freed, whether or not it was a map.
            std::free(event);
        }
        // Waits at most 100 ms for data, then the loop checks for a stop request again.
        poll(&server, 1, 100);
    }
}

} // namespace e2e
