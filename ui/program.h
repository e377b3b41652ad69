#pragma once

namespace ui {

class Form1;

// Names the program to the desktop: its name, the name shown to the player, and the id its
// desktop entry, metainfo and icons go by.
void setApplicationIdentity();

// Ends the program, with success, as soon as its last window is closed (the close button, the
// Quit key), before Qt would delete the windows and wait for their worker threads.
void endWithTheLastWindow();

// Loads and shows the program's first window, the title window; from then on the event loop
// runs everything, and the program ends when its last window is closed.
void openFirstWindow();

// The main window, created and loaded on first reference; every later reference is the same
// window for as long as it lives.
Form1& mainWindow();

} // namespace ui
