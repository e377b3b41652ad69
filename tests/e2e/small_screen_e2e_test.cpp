#include "tests/support/main_window_session.h"
#include "tests/support/program_run.h"
#include "tests/support/x_desktop.h"
#include "tests/support/x_server.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace e2e {
namespace {

constexpr auto kWindowTimeout = 10s;

struct ScreenCase {
    QSize screen;
    QRect title; // client areas as they lie on that screen
    QRect main;
};

std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
    return out << c.screen.width() << "x" << c.screen.height();
}

class SmallScreen : public testing::TestWithParam<ScreenCase> {};

// With no window manager on these servers, a window's frame is its client area.
TEST_P(SmallScreen, BothWindowsLieOnTheScreenAtTheirDesignedSize) {
    const ScreenCase& c = GetParam();
    XServer server(c.screen);
    ASSERT_TRUE(server.started());
    ProgramRun run;
    const auto title = waitForWindow(kTitleCaption, kWindowTimeout);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(clientRect(*title), c.title);
    const auto main = waitForWindow(kMainCaption, kWindowTimeout);
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(clientRect(*main), c.main);
}

// The main window (644 x 612 at 177, 55) is too tall for either screen and too wide for the
// first; the title window (432 x 232 at 226, 192) fits both.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SmallScreen,
    testing::Values(ScreenCase{{800, 600}, {226, 192, 432, 232}, {156, 0, 644, 612}},
                    ScreenCase{{1024, 600}, {226, 192, 432, 232}, {177, 0, 644, 612}}));

// Divides the X server's one screen into monitors, as RandR reports them to programs: each is
// "name geometry outputs" for xrandr's --setmonitor, a name starting with * the primary.
bool setMonitors(const QStringList& monitors) {
    for (const QString& monitor : monitors) {
        QProcess xrandr;
        xrandr.start(QStringLiteral("xrandr"),
                     QStringList{QStringLiteral("--setmonitor")} + monitor.split(' '));
        if (!xrandr.waitForFinished(5000) || xrandr.exitStatus() != QProcess::NormalExit ||
            xrandr.exitCode() != 0)
            return false;
    }
    return true;
}

// A laptop's screen on the left and, set as primary, a smaller monitor on its right: the places
// are designed on the primary, so both windows open there, where a layout made on a single screen
// put them.
TEST(TwoMonitors, BothWindowsOpenAtTheirDesignedPlacesOnThePrimaryOnTheRight) {
    XServer server({2304, 1024});
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(setMonitors({QStringLiteral("laptop 1280/338x1024/270+0+0 screen"),
                             QStringLiteral("*external 1024/270x768/203+1280+0 none")}));
    const QPoint primary(1280, 0);
    ProgramRun run;
    const auto title = waitForWindow(kTitleCaption, kWindowTimeout);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(clientRect(*title), kTitleClient.translated(primary));
    const auto main = waitForWindow(kMainCaption, kWindowTimeout);
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(clientRect(*main), QRect(177, 55, 644, 612).translated(primary));
}

} // namespace
} // namespace e2e
