/*
 * Watches the X server over its own connection: it subscribes to the root window's structure
 * events to learn when top-level windows are mapped, and reads single screen pixels with GetImage.
 * waitForMap drains queued events and sleeps in poll on the connection's socket until more arrive
 * or the deadline passes. waitForPixel samples one pixel each millisecond. caption and atom send a
 * request and wait for its reply, and waitForMap uses them to read a mapped window's title.
 */
#include "bench/x_watcher.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
// xcb hands back replies and events in memory from malloc, so each one is freed with free when its
// pointer goes.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

constexpr auto kPollInterval = std::chrono::milliseconds(1);

int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamped at zero, so a passed deadline gives poll a zero wait and not a negative one, which
    // poll takes as waiting for ever.
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

} // namespace

XWatcher::XWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot reach the X server (is DISPLAY set?)");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Top-level windows are children of the root when no window manager reparents them.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

XWatcher::~XWatcher() {
    xcb_disconnect(connection_);
}

std::optional<Clock::time_point> XWatcher::waitForMap(const std::string& wanted,
                                                      Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        ReplyPtr<xcb_generic_event_t> event(xcb_poll_for_event(connection_));
        if (!event) {
            pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
            // Returns when the socket has data or the deadline comes; the loop then checks the
            // queue and the clock again.
            poll(&socket, 1, millisecondsUntil(deadline));
            continue;
        }
        // The time is taken as the event is read, before the caption's round trip, so that reading
        // the caption does not count.
        const auto seen = Clock::now();
        // The top bit marks events sent by another client; masking it off lets those count too.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (caption(map->window).starts_with(wanted))
            return seen;
    }
    return std::nullopt;
}

// Sleeps between looks, so that the watcher takes neither a core nor the X server's time from
// the program it times; a look every millisecond is fine enough for starts of a tenth of a second.
std::optional<Clock::time_point> XWatcher::waitForPixel(int x, int y, std::uint32_t rgb,
                                                        Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (pixel(x, y) == rgb)
            return Clock::now();
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

std::uint32_t XWatcher::pixel(int x, int y) {
    const auto cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 1, 1, ~0u);
    ReplyPtr<xcb_get_image_reply_t> reply(xcb_get_image_reply(connection_, cookie, nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        throw std::runtime_error("cannot read the screen");
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply.get()), sizeof value);
    // The top byte of the 32-bit pixel holds no colour and is dropped, leaving 0xRRGGBB to
    // compare.
    return value & 0xFFFFFF;
}

std::string XWatcher::caption(xcb_window_t window) {
    const auto cookie =
        xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 256);
    ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

xcb_atom_t XWatcher::atom(const char* name) {
    const auto cookie =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace bench
