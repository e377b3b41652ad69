#pragma once

#include "tests/support/program_run.h"
#include "tests/support/shown_window.h"
#include "tests/support/x_desktop.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace e2e {

inline const QString kMainCaption = QStringLiteral("都道府県パズル");
inline const QString kTitleCaption = QStringLiteral("Copy Right");
// Where the title window's client area lies on the screen.
inline constexpr QRect kTitleClient(226, 192, 432, 232);
// How long after its start the title window hands over to the main window.
inline constexpr auto kNominalHandOver = std::chrono::milliseconds(1986);
// How much longer than the nominal time the main window may come after the title window: the
// time for making the main window and drawing its first frame, on a busy machine.
inline constexpr auto kHandOverSlack = std::chrono::milliseconds(1000);

// The program started (by default the program of this build, see ProgramRun) and waited for
// until its main window is on the screen and painted. The pointer starts outside the windows,
// and is put back there once the main window is shown, so that no pointer move reaches the game
// before the test's; while the title window shows, the test may do as it likes. Points are in
// device pixels of the main window's client area, at the device pixel ratio the window is shown
// at (QT_SCALE_FACTOR in the program's environment).
class MainWindowSession : public ShownWindow {
public:
    explicit MainWindowSession(
        const std::optional<Launch>& launch = std::nullopt,
        const std::function<void()>& whileTheTitleShows = [] {});

    ProgramRun& run() { return *run_; }
    WindowId window() const { return window_; }

private:
    QImage readScreen(const QRect& screen) const override;

    std::unique_ptr<ProgramRun> run_;
    WindowId window_ = 0;
};

} // namespace e2e
