#pragma once

#include "assets/main_window_pictures.h"

#include <QPointer>

#include <memory>

namespace ui {

class Cright;
class Form1;

// Names the program to the desktop: its name (for files and settings) and the id its desktop
// entry, metainfo and icons go by, by which a desktop matches its windows to its menu entry.
void setApplicationIdentity();

// Ends the program, with success, as soon as its last window is closed (the close button, the
// Quit key), before Qt would delete the windows and wait for their worker threads.
void endWithTheLastWindow();

// The program's windows from the start on. It opens the title window, whose schedule runs the
// animation; while the title holds still it draws the main window's map, and at the title's
// hand-over it makes the main window with that map, which loads it, shows it and owns it. From
// then on the event loop runs everything in the main window's handlers.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window from the hand-over on; null before it.
    Form1* mainWindow() const { return mainWindow_.get(); }

private:
    void openTitleWindow();
    void warmUpMainWindow();
    void showMainWindow();

    QPointer<Cright> title_; // until it unloads itself at the hand-over, or is closed
    assets::MainWindowPictures drawnAhead_;
    std::unique_ptr<Form1> mainWindow_;
};

} // namespace ui
