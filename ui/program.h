#pragma once

namespace ui {

// Loads and shows the program's first window; from then on the event loop runs everything, and
// the program ends when its last window is closed.
void openFirstWindow();

} // namespace ui
