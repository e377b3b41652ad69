#include "ui/display_check.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ui {
namespace {

// Qt picks X11 unless told otherwise; other platforms report their own failures cleanly.
bool usesX11() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform == nullptr || *platform == '\0' ||
           std::string_view(platform).starts_with("xcb");
}

} // namespace

bool canOpenWindows() {
    if (!usesX11())
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached) {
        const char* display = std::getenv("DISPLAY");
        if (display && *display)
            std::fprintf(stderr, "todofuken: cannot open a window: display %s cannot be reached\n",
                         display);
        else
            std::fprintf(stderr,
                         "todofuken: cannot open a window: no display (DISPLAY is not set)\n");
    }
    return reached;
}

} // namespace ui
