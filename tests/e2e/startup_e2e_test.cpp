#include "tests/e2e/main_window_session.h"
#include "tests/e2e/piece_finder.h"
#include "tests/e2e/program_run.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/title_scene.h"
#include "tests/e2e/x_desktop.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace e2e {
namespace {

constexpr auto kNominalHandOver = 1986ms;
constexpr auto kWindowTimeout = 10s;
constexpr auto kExitTimeout = 5s;

TEST(StartUpOnScreen, TheTitleWindowRevealsTheTrailThenHandsOverToTheMainWindow) {
    movePointer({0, 0});
    ProgramRun run;
    const auto title = waitForWindow(kTitleCaption, kWindowTimeout);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(clientRect(*title), kTitleClient);
    EXPECT_FALSE(windowShown(kMainCaption)) << "the title window comes first, alone";

    // The first pictures may come before the window has painted itself.
    QImage seen = waitForScreen(
        kTitleClient, [](const QImage& s) { return titleStepShown(s).has_value(); },
        kWindowTimeout);
    std::vector<int> steps = {titleStepShown(seen).value_or(-1)};
    ASSERT_GE(steps.back(), 0) << "the title window shows its banner";

    // A picture counts when the main window was not yet shown after it was taken.
    const auto deadline = run.startedAt() + kWindowTimeout;
    std::chrono::steady_clock::time_point handOver;
    while (std::chrono::steady_clock::now() < deadline) {
        seen = grabScreen(kTitleClient);
        if (windowShown(kMainCaption)) {
            handOver = std::chrono::steady_clock::now();
            break;
        }
        const std::optional<int> step = titleStepShown(seen);
        ASSERT_TRUE(step.has_value()) << "after step " << steps.back();
        steps.push_back(*step);
    }
    ASSERT_NE(handOver, std::chrono::steady_clock::time_point{}) << "the main window came";
    EXPECT_TRUE(std::ranges::is_sorted(steps)) << "no spot is covered again";
    EXPECT_LT(steps.front(), kTitleSteps) << "the reveal was seen under way";
    EXPECT_EQ(steps.back(), kTitleSteps) << "all spots and the globe were shown";
    EXPECT_GE(std::set<int>(steps.begin(), steps.end()).size(), 2u);
    EXPECT_GE(handOver - run.startedAt(), kNominalHandOver)
        << "the hand-over waits for the whole animation";

    EXPECT_TRUE(waitUntil([] { return !windowShown(kTitleCaption); }, kWindowTimeout))
        << "the title window goes after the hand-over";
}

// The two ways a player ends the program: the frame's close button and the Quit key.
enum class Ending { CloseButton, QuitKey };

std::ostream& operator<<(std::ostream& out, Ending ending) {
    return out << (ending == Ending::CloseButton ? "the close button" : "the Quit key");
}

void end(WindowId window, Ending ending) {
    if (ending == Ending::CloseButton)
        closeWindow(window);
    else
        pressKeys(window, QStringLiteral("ctrl+q"));
}

class EndingOnScreen : public testing::TestWithParam<Ending> {};

TEST_P(EndingOnScreen, TheTitleWindowEndsTheProgramWithoutTheMainWindow) {
    ProgramRun run;
    const auto title = waitForWindow(kTitleCaption, kWindowTimeout);
    ASSERT_TRUE(title.has_value());
    end(*title, GetParam());
    ASSERT_LT(std::chrono::steady_clock::now() - run.startedAt(), kNominalHandOver)
        << "closed before the hand-over could come";

    bool mainShown = false;
    const auto deadline = std::chrono::steady_clock::now() + kExitTimeout;
    while (run.isRunning() && std::chrono::steady_clock::now() < deadline) {
        mainShown = mainShown || windowShown(kMainCaption);
        run.waitForExit(10ms);
    }
    ASSERT_TRUE(run.waitForExit(0ms)) << "the program ended";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_FALSE(mainShown);
}

TEST_P(EndingOnScreen, TheMainWindowMidGameEndsTheProgramAtOnce) {
    MainWindowSession session;
    const PieceFinder finder(session.grab());
    session.clickAt(MainWindowSession::centreOf(ui::form1_layout::kCommand1));
    const QImage seen = session.waitFor(
        [&](const QImage& s) { return finder.recognise(s, PieceFinder::startSpot()).has_value(); });
    ASSERT_TRUE(finder.recognise(seen, PieceFinder::startSpot()).has_value()) << "a game runs";
    session.moveTo({400, 400});

    end(session.window(), GetParam());
    ASSERT_TRUE(session.run().waitForExit(kExitTimeout)) << "the program ended";
    EXPECT_FALSE(session.run().crashed());
    EXPECT_EQ(session.run().exitCode(), 0);
    EXPECT_FALSE(windowShown(kMainCaption));
    EXPECT_FALSE(windowShown(kTitleCaption)) << "no window comes back";
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingOnScreen,
                         testing::Values(Ending::CloseButton, Ending::QuitKey));

} // namespace
} // namespace e2e
