#include "ui/program.h"

#include "assets/asset_table.h"
#include "assets/japanese_font.h"
#include "platform/exit_without_teardown.h"
#include "platform/freed_memory.h"
#include "quiz/shown_text.h"
#include "ui/cright.h"
#include "ui/form1.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <cstdlib>

namespace ui {
namespace {

// The main window is made and shown inside the title window's hand-over tick, and drawing its
// map there would show it late. The map is drawn for the screen the main window opens on while
// the title window holds its last picture; the hand-over then makes the window, loads it and
// shows it. Its text is laid out when it first paints, once it is on the screen, and its other
// pictures are drawn as they are first shown: drawing every text the game can show ahead of
// time kept the glyphs of all 47 names in memory for the whole run.
void warmUpMainWindow() {
    assets::mapPicture(assets::kMapColored, QGuiApplication::primaryScreen()->devicePixelRatio());
}

} // namespace

void setApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("todofuken"));
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(quiz::shown_text::kMainWindowCaption));
    QGuiApplication::setDesktopFileName(QStringLiteral(TODOFUKEN_APP_ID));
}

// Deleting the main window deletes its sound player, which waits for its threads: one may be
// stuck on a file of a network share that stopped answering, or on a silent sound server. Nothing
// is saved, so nothing is lost by leaving without that.
void endWithTheLastWindow() {
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                     [] { platform::exitWithoutTeardown(EXIT_SUCCESS); });
}

void openFirstWindow() {
    auto* title = new Cright([]() -> QWidget* {
        Form1& form = mainWindow();
        form.show();
        return &form;
    });
    title->setAttribute(Qt::WA_DeleteOnClose);
    // Once the title window and all it drew are gone, the game needs none of that memory again,
    // nor what the main window's map was drawn from.
    QObject::connect(title, &QObject::destroyed, qApp, platform::returnFreedMemory,
                     Qt::QueuedConnection);
    // The title window's first frame needs neither the program's icon nor a font, as it shows no
    // text; both come once that frame is shown.
    QObject::connect(
        title, &platform::Window::firstFramePainted, title,
        [] {
            QApplication::setWindowIcon(assets::icon(assets::kIconMain));
            assets::useJapaneseFont();
        },
        Qt::QueuedConnection);
    QObject::connect(title, &Cright::idleUntilHandOver, title, warmUpMainWindow);
    title->show();
}

Form1& mainWindow() {
    static QPointer<Form1> instance;
    if (!instance) {
        instance = new Form1;
        // Closing the window unloads it: the clock stops and the sound is cut off with it.
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *instance;
}

} // namespace ui
