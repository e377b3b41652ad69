#pragma once

namespace ui {

// Qt ends the process with an abort when its window system cannot be reached, which looks like
// a crash. Installed before the application object is made, this watches Qt's own start instead
// of opening a connection of its own: a fatal message while no window system is up becomes one
// line saying why and a plain failing exit. Qt's other messages of that time are held back until
// the window system stands, as they only explain the failure, and are passed on after that.
void reportMissingDisplayCleanly();

} // namespace ui
