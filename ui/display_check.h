#pragma once

namespace ui {

// Qt ends the process with an abort when its window system cannot be reached, which looks like
// a crash. Installed before the application object is made, this watches Qt's own start instead
// of opening a connection of its own: a fatal message while no window system is up becomes one
// line saying where a window system was looked for, and a plain failing exit. Qt's other
// messages of that time are held back, in order, until the window system is up or the program
// ends for want of one, whichever comes first.
void reportMissingDisplayCleanly();

// Called once the application object stands: the messages held back are passed on, and every
// later one goes straight through.
void windowSystemIsUp();

} // namespace ui
