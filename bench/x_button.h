#pragma once

#include <xcb/xcb.h>

#include <cstdint>

namespace bench {

// The pointer's left button on the X server, pressed and released as a hand does, through the
// XTest extension. Each call returns once the server has taken the event.
class XButton {
public:
    XButton();
    ~XButton();

    XButton(const XButton&) = delete;
    XButton& operator=(const XButton&) = delete;

    void press();
    void release();

private:
    void fake(std::uint8_t type);

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

} // namespace bench
