#pragma once

#include "tests/support/wait.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// The X server the tests run on, seen from outside the program as a user's desktop: windows
// found by their caption, a real pointer and keyboard, each call through a connection of its own
// to the display DISPLAY names then.
namespace e2e {

using WindowId = std::uint32_t;
// A shown window whose caption is exactly the given text, if one appears within the timeout;
// between the looks for it, meanwhile runs.
std::optional<WindowId> waitForWindow(
    const QString& caption, std::chrono::milliseconds timeout,
    const std::function<void()>& meanwhile = [] {});

// The window with exactly this caption shown right now, if there is one.
std::optional<WindowId> shownWindow(const QString& caption);
// Whether a window with exactly this caption is shown right now.
bool windowShown(const QString& caption);

// The window's client area on the screen.
QRect clientRect(WindowId window);

// The class part of the window's WM_CLASS, by which a desktop matches it to its menu entry.
QString windowClass(WindowId window);

void movePointer(QPoint screen);
void clickLeft();

// Asks the window to close, as the close button of a window frame does; whether the X server
// took the request.
[[nodiscard]] bool closeWindow(WindowId window);

// Gives the window the keyboard focus and presses the keys there together ("ctrl+q").
void pressKeys(WindowId window, const QString& keys);
// Presses the keys where the keyboard focus is: with no window manager, in the window under the
// pointer.
void pressKeys(const QString& keys);

} // namespace e2e
