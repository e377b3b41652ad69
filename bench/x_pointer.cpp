/*
 * Drives the X pointer through XTest, moving it to screen positions and pressing or releasing the
 * left button, over one connection the object holds from construction to destruction.
 */
#include "bench/x_pointer.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

constexpr std::uint8_t kLeftButton = 1;

} // namespace

XPointer::XPointer() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot reach the X server (is DISPLAY set?)");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    auto* reply = xcb_test_get_version_reply(
        connection_, xcb_test_get_version(connection_, XCB_TEST_MAJOR_VERSION, 0), nullptr);
    if (reply == nullptr)
        throw std::runtime_error("the X server has no XTest extension");
    std::free(reply);
}

XPointer::~XPointer() {
    xcb_disconnect(connection_);
}

void XPointer::moveTo(int x, int y) {
    // A detail of 0 makes XTest read x and y as an absolute position on the root window, not as a
    // move relative to where the pointer is.
    fake(XCB_MOTION_NOTIFY, 0, x, y);
}

void XPointer::press() {
    fake(XCB_BUTTON_PRESS, kLeftButton);
}

void XPointer::release() {
    fake(XCB_BUTTON_RELEASE, kLeftButton);
}

// Waits for a reply to a request sent after the event, so that the server has taken the event.
void XPointer::fake(std::uint8_t type, std::uint8_t detail, int x, int y) {
    // Positions are narrowed to 16 bits, as the protocol carries them; button events do not use
    // them.
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_,
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

} // namespace bench
