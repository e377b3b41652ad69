/*
 * Drives and inspects windows on the X display named by DISPLAY, through the xdotool and xwininfo
 * commands and through short-lived xcb connections. waitUntil polls a condition every 10 ms until
 * a deadline, and waitForWindow builds on it with shownWindow, running the caller's action between
 * misses. Windows are found by exact caption among visible ones, measured by their absolute
 * position and size, and named by their WM_CLASS. Each xcb function opens and closes a connection
 * of its own.
 */
#include "tests/e2e/x_desktop.h"

#include "tests/e2e/command.h"

#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace e2e {
namespace {

// A failing run adds a test failure that shows the arguments, but the test goes on.
void xdotool(const QStringList& arguments) {
    const CommandResult result = runCommand(QStringLiteral("xdotool"), arguments);
    EXPECT_EQ(result.exitCode, 0) << "xdotool " << arguments.join(' ').toStdString();
}

// Takes the signed integer after "name:"; when the field is missing it records a failure and
// returns 0, as the empty capture converts to 0.
int xwininfoField(const QString& info, const char* name) {
    const QRegularExpression field(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = field.match(info);
    EXPECT_TRUE(match.hasMatch()) << name;
    return match.captured(1).toInt();
}

// The zero only_if_exists flag lets the server create the atom if needed; without a reply the
// result is XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

} // namespace

// The condition is always tried at least once: with a zero timeout it is checked once, then false
// is returned.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// Yields the last window looked up, so empty on timeout; meanwhile runs only after a miss.
std::optional<WindowId> waitForWindow(const QString& caption, std::chrono::milliseconds timeout,
                                      const std::function<void()>& meanwhile) {
    std::optional<WindowId> window;
    waitUntil(
        [&] {
            window = shownWindow(caption);
            if (!window)
                meanwhile();
            return window.has_value();
        },
        timeout);
    return window;
}

std::optional<WindowId> shownWindow(const QString& caption) {
    // Anchored and escaped, so that "Title" does not also match "Title 2" and a '.' in a caption
    // matches only a dot.
    const QString exact = '^' + QRegularExpression::escape(caption) + '$';
    const CommandResult result =
        runCommand(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", exact});
    const QStringList ids = QString::fromUtf8(result.output).split('\n', Qt::SkipEmptyParts);
    // When several windows match, the first id printed is taken.
    if (result.exitCode != 0 || ids.isEmpty())
        return std::nullopt;
    return ids.first().toUInt();
}

bool windowShown(const QString& caption) {
    return shownWindow(caption).has_value();
}

QRect clientRect(WindowId window) {
    const QString info = QString::fromUtf8(
        runCommand(QStringLiteral("xwininfo"), {"-id", QString::number(window)}).output);
    // The client area's top-left on the screen, then the window's width and height.
    return {xwininfoField(info, "Absolute upper-left X"),
            xwininfoField(info, "Absolute upper-left Y"), xwininfoField(info, "Width"),
            xwininfoField(info, "Height")};
}

QString windowClass(WindowId window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    EXPECT_EQ(xcb_connection_has_error(connection), 0);
    const auto cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    // Two strings, each ended by a zero byte: the instance name, then the class.
    QStringList parts;
    if (reply != nullptr) {
        const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        parts = QString::fromLocal8Bit(value).split(QChar(0), Qt::SkipEmptyParts);
    }
    std::free(reply);
    xcb_disconnect(connection);
    // Anything but exactly two non-empty parts, such as an empty instance name, gives an empty
    // string.
    return parts.size() == 2 ? parts[1] : QString();
}

void movePointer(QPoint screen) {
    xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y())});
}

void clickLeft() {
    xdotool({"click", "1"});
}

void pressKeys(WindowId window, const QString& keys) {
    // --sync waits until the focus has moved, so the keys that follow reach this window.
    xdotool({"windowfocus", "--sync", QString::number(window)});
    pressKeys(keys);
}

void pressKeys(const QString& keys) {
    // Modifiers already held are released around the keys, so "ctrl+q" is sent as written.
    xdotool({"key", "--clearmodifiers", keys});
}

// A window frame closes a window by sending it WM_DELETE_WINDOW; there may be no window manager
// on the test display, so the test sends it itself.
bool closeWindow(WindowId window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    // The second word of a WM_PROTOCOLS message is its timestamp.
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Waiting for the server to take the request: a message still on its way when the
    // connection closes can be lost.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    std::free(error);
    xcb_disconnect(connection);
    // True only when the server accepted the send; whether the program then closes the window is
    // not known here.
    return error == nullptr;
}

} // namespace e2e
