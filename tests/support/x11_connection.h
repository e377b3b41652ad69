#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The X server that DISPLAY names, driven from outside the programs on it as a user's desktop
// would: windows found by their caption, the screen read back, the keyboard and the pointer's
// button through the XTest extension.
namespace x11 {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A connection of its own to the display named, by default the one DISPLAY names when it is
// made: a test that starts an X server of its own (e2e::XServer) reaches that server with the
// connections made meanwhile. Throws std::runtime_error when the server cannot be reached or
// lacks XTest.
class Connection {
public:
    explicit Connection(const char* display = nullptr);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* get() const { return connection_; }
    xcb_window_t root() const { return root_; }
    xcb_atom_t atom(std::string_view name) const;

    // The window's _NET_WM_NAME, as a desktop shows it; empty when it has none.
    std::string caption(xcb_window_t window) const;
    // The class part of the window's WM_CLASS, by which a desktop matches it to its menu entry.
    std::string windowClass(xcb_window_t window) const;
    // A viewable window, at any depth, whose caption is exactly this one.
    std::optional<xcb_window_t> viewableWindow(std::string_view caption) const;
    // The window's inside on the screen, borders left out.
    std::optional<Rect> clientRect(xcb_window_t window) const;

    // The screen's pixels in a rectangle, row by row, each 0xRRGGBB; none when the rectangle is
    // not wholly on the screen.
    std::optional<std::vector<std::uint32_t>> pixels(const Rect& screen) const;

    // Each of these returns once the server has taken the events.
    void pressLeftButton() const;
    void releaseLeftButton() const;
    // Presses the keys together and lets them go in reverse order where the keyboard focus is:
    // "ctrl+q", a keysym's name after any of ctrl, shift and alt. Throws on a key the keyboard
    // lacks.
    void pressKeys(std::string_view keys) const;
    // Gives the window the keyboard focus and waits until it has it; whether it came.
    [[nodiscard]] bool focus(xcb_window_t window) const;
    // Asks the window to close, as the close button of a window frame does; whether the server
    // took the request.
    [[nodiscard]] bool closeWindow(xcb_window_t window) const;

private:
    void fakeInput(std::uint8_t type, std::uint8_t detail) const;
    xcb_keycode_t keycode(std::uint32_t keysym) const;
    // A round trip: every request sent before has been carried out once it returns.
    void sync() const;

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

} // namespace x11
