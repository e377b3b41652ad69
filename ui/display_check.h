#pragma once

namespace ui {

// Whether the program can open a window at all. Qt aborts when its X11 platform cannot reach
// a display, so this is asked before the application object is made; it prints one line
// saying why when the answer is no.
bool canOpenWindows();

} // namespace ui
