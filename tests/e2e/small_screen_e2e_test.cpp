#include "tests/e2e/main_window_session.h"
#include "tests/e2e/program_run.h"
#include "tests/e2e/x_desktop.h"
#include "tests/e2e/x_server.h"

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

} // namespace
} // namespace e2e
