#include "ui/program.h"

#include "assets/asset_table.h"
#include "assets/japanese_font.h"
#include "quiz/shown_text.h"
#include "ui/cright.h"
#include "ui/form1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace ui {
namespace {

// The main window is shown inside the title window's hand-over tick, and making it there, with
// its native window, its map and its text, would show it late. All that is made ready while the
// title holds its last picture: a tick made late then changes nothing on screen, and as the
// interval no longer changes, the following ticks keep their schedule. The hand-over then only
// shows the window. Its other pictures are decoded as they are first shown.
constexpr int kWarmUpAfterMs = 760;

void warmUpMainWindow() {
    mainWindow().winId();
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(QApplication::font());
    painter.drawText(0, 0, QString::fromUtf8(quiz::shown_text::allText()));
}

} // namespace

void setApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("todofuken"));
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(quiz::shown_text::kMainWindowCaption));
    QGuiApplication::setDesktopFileName(QStringLiteral(TODOFUKEN_APP_ID));
}

void openFirstWindow() {
    auto* title = new Cright([]() -> QWidget* {
        Form1& form = mainWindow();
        form.show();
        return &form;
    });
    title->setAttribute(Qt::WA_DeleteOnClose);
    // The title window's first frame needs neither the program's icon nor a font, as it shows no
    // text; both come once that frame is shown.
    QObject::connect(
        title, &platform::Window::firstFramePainted, title,
        [] {
            QApplication::setWindowIcon(assets::icon(assets::kIconMain));
            assets::useJapaneseFont();
        },
        Qt::QueuedConnection);
    title->show();
    QTimer::singleShot(kWarmUpAfterMs, Qt::PreciseTimer, title, warmUpMainWindow);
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
