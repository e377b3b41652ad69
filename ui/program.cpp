#include "ui/program.h"

#include "assets/drawn_pictures.h"
#include "assets/japanese_font.h"
#include "platform/exit_without_teardown.h"
#include "platform/freed_memory.h"
#include "ui/cright.h"
#include "ui/form1.h"

#include <QApplication>
#include <QScreen>

#include <cstdlib>
#include <utility>

namespace ui {

// No shown name: Qt adds it to the title of every window whose title does not end with it, in
// the title an X11 desktop shows as in a Windows one, and the title window's caption would no
// longer be "Copy Right".
void setApplicationIdentity() {
    QGuiApplication::setApplicationName(QStringLiteral("todofuken"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TODOFUKEN_APP_ID));
}

// Deleting the main window deletes its sound player, which waits for its threads: one may be
// stuck on a file of a network share that stopped answering, or on a silent sound server. Nothing
// is saved, so nothing is lost by leaving without that.
void endWithTheLastWindow() {
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                     [] { platform::exitWithoutTeardown(EXIT_SUCCESS); });
}

Program::Program() {
    setApplicationIdentity();
    openTitleWindow();
}

// A title window not yet gone, as when a test ends before the hand-over, goes with the program.
Program::~Program() {
    delete title_.data();
}

// The title window is made, loaded and shown; its timer runs from then on, and its 26th tick
// hands over to the main window.
void Program::openTitleWindow() {
    title_ = new Cright([this] { showMainWindow(); });
    title_->setAttribute(Qt::WA_DeleteOnClose);
    // Once the title window and all it drew are gone, the game needs none of that memory again,
    // nor what the main window's map was drawn from.
    QObject::connect(title_, &QObject::destroyed, qApp, platform::returnFreedMemory,
                     Qt::QueuedConnection);
    // The title window's first frame needs neither the program's icon nor a font, as it shows no
    // text; both come once that frame is shown.
    QObject::connect(
        title_, &platform::Window::firstFramePainted, title_,
        [] {
            QApplication::setWindowIcon(assets::mainIcon());
            assets::useJapaneseFont();
        },
        Qt::QueuedConnection);
    QObject::connect(title_, &Cright::idleUntilHandOver, title_, [this] { warmUpMainWindow(); });
    title_->show();
}

// The main window is made and shown inside the title window's hand-over tick, and drawing its
// map there would show it late. The map is drawn for the screen the main window opens on while
// the title window holds its last picture, and handed to the main window when it is made. Its
// text is laid out when it first paints, once it is on the screen, and its other pictures are
// drawn as they are first shown: drawing every text the game can show ahead of time kept the
// glyphs of all 47 names in memory for the whole run.
void Program::warmUpMainWindow() {
    drawnAhead_ = assets::MainWindowPictures(QGuiApplication::primaryScreen()->devicePixelRatio());
}

// Making the main window loads it; it is shown before the title window goes, so the screen is
// never empty. It lives as long as the program: closing it, the last window, ends the program.
void Program::showMainWindow() {
    mainWindow_ = std::make_unique<Form1>(std::exchange(drawnAhead_, {}));
    mainWindow_->show();
}

} // namespace ui
