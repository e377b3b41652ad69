#pragma once

#include <xcb/xcb.h>

#include <cstdint>

namespace bench {

// The X server's pointer, moved and clicked as a hand does, through the XTest extension. Each
// call returns once the server has taken the event.
class XPointer {
public:
    XPointer();
    ~XPointer();

    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    void moveTo(int x, int y);
    void press();
    void release();

private:
    void fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

} // namespace bench
