#include "ui/program.h"

#include "assets/asset_table.h"
#include "quiz/prefecture_table.h"
#include "ui/cright.h"
#include "ui/form1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace ui {
namespace {

// The main window is made inside the title window's hand-over tick, and decoding its pictures
// and loading the Japanese font there would show it late. They are loaded while the title holds
// its last picture: a tick made late then changes nothing on screen, and as the interval no
// longer changes, the following ticks keep their schedule.
constexpr int kWarmUpAfterMs = 760;

void warmUpMainWindow() {
    for (int i = 0; i < quiz::kPrefectureCount; ++i)
        assets::picture(assets::pieceId(i));
    for (std::string_view id : {assets::kMapColored, assets::kMapBlank, assets::kCoin})
        assets::picture(id);
    assets::icon(assets::kIconMain);
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(QApplication::font());
    QString names;
    for (const quiz::PrefectureRow& row : quiz::kPrefectures)
        names += QString::fromUtf8(row.name);
    painter.drawText(0, 0, names + QStringLiteral("問　題非表示スタート 0123456789秒"));
}

} // namespace

void setApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("todofuken"));
    QApplication::setApplicationDisplayName(QStringLiteral("都道府県パズル"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TODOFUKEN_APP_ID));
}

void openFirstWindow() {
    QApplication::setWindowIcon(assets::icon(assets::kIconMain));
    auto* title = new Cright([]() -> QWidget* {
        Form1& form = mainWindow();
        form.show();
        return &form;
    });
    title->setAttribute(Qt::WA_DeleteOnClose);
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
