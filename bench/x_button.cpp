/*
 * Fakes left-button presses and releases on the X server through XTest, over one connection the
 * object holds from construction to destruction.
 */
#include "bench/x_button.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

constexpr std::uint8_t kLeftButton = 1;

} // namespace

XButton::XButton() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot reach the X server (is DISPLAY set?)");
    // Events are sent to the first screen's root window.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Asking for XTest's version is how the constructor learns the extension exists: a server
    // without it gives no reply.
    auto* reply = xcb_test_get_version_reply(
        connection_, xcb_test_get_version(connection_, XCB_TEST_MAJOR_VERSION, 0), nullptr);
    if (reply == nullptr)
        throw std::runtime_error("the X server has no XTest extension");
    std::free(reply);
}

XButton::~XButton() {
    xcb_disconnect(connection_);
}

void XButton::press() {
    fake(XCB_BUTTON_PRESS);
}

void XButton::release() {
    fake(XCB_BUTTON_RELEASE);
}

// Waits for the reply to a request sent after the event, so that the server has taken it.
void XButton::fake(std::uint8_t type) {
    // XCB_CURRENT_TIME asks for no delay; the root and the zero position are not used for button
    // events.
    xcb_test_fake_input(connection_, type, kLeftButton, XCB_CURRENT_TIME, root_, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

} // namespace bench
