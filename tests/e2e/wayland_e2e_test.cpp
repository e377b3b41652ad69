#include "assets/asset_ids.h"
#include "platform/placement.h"
#include "tests/e2e/wayland_desktop.h"
#include "tests/e2e/weston_timeline.h"
#include "tests/support/board.h"
#include "tests/support/main_window_session.h"
#include "tests/support/pictures_by_id.h"
#include "tests/support/piece_finder.h"
#include "tests/support/program_run.h"
#include "tests/support/screen.h"
#include "tests/support/shown_window.h"
#include "tests/support/title_scene.h"
#include "tests/support/x_desktop.h"
#include "ui/form1_layout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>
#include <span>

// The program on a Wayland compositor, which places the windows itself: both windows mapped at
// their sizes, the title window's reveal, the hand-over on time, the coloured map, then a correct
// drop of a game and Ctrl+Q. Input goes to the X server that the compositor draws into.
namespace e2e {
namespace {

namespace layout = ui::form1_layout;

constexpr auto kWindowTimeout = 20s;
constexpr auto kScreenTimeout = 5s;
constexpr auto kExitTimeout = 5s;
constexpr double kAlmostAll = 0.995;

// How a program comes to run on Wayland: the user names the platform, or Qt picks it itself on
// a Wayland session.
struct Session {
    const char* name;
    bool platformNamed;
};

class OnWayland : public testing::TestWithParam<Session> {
protected:
    // Only the program started runs on Wayland: the test itself reads pictures offscreen.
    void SetUp() override {
        if (GetParam().platformNamed) {
            qputenv("QT_QPA_PLATFORM", "wayland");
            qunsetenv("XDG_SESSION_TYPE");
        } else {
            qunsetenv("QT_QPA_PLATFORM");
            qputenv("XDG_SESSION_TYPE", "wayland");
        }
    }
};

std::optional<WaylandWindow> waitForWaylandWindow(qint64 processId, const QString& titleStart) {
    std::optional<WaylandWindow> window;
    waitUntil(
        [&] {
            window = waylandWindow(processId, titleStart);
            return window.has_value();
        },
        kWindowTimeout);
    return window;
}

// The main window on the compositor, read with its screenshots, which show the cursor too.
class WestonWindow : public ShownWindow {
public:
    explicit WestonWindow(const QRect& client) { found(client); }

private:
    QImage readScreen(const QRect& screen) const override {
        return waylandScreenshot().copy(screen);
    }
};

// What the main window shows around its controls before a game: the coloured map over the
// window colour.
double shareOfTheMapShown(const QImage& client) {
    const QRect all(QPoint(0, 0), platform::pixelRect(layout::kClientArea).size());
    QImage expected(all.size(), QImage::Format_RGB32);
    expected.fill(QGuiApplication::palette().color(QPalette::Base));
    QPainter(&expected).drawPixmap(0, 0, test::picture(assets::kMapColored));
    QRegion mapArea(all);
    for (const platform::TwipRect& box :
         {layout::kCommand1, layout::kCommand2, layout::kCommand3, layout::kLabel2})
        mapArea -= platform::pixelRect(box);
    return shareAlike(client, expected, mapArea);
}

// Waits for a piece other than the placed ones at the window's start spot; what else is drawn
// there, as the cursor and the name tag beside it, is left out.
std::optional<int> newPiece(const ShownWindow& window, const PieceFinder& finder,
                            std::span<const int> placed = {}, const QRegion& leftOut = {}) {
    const auto recognised = [&](const QImage& seen) {
        return finder.recognise(seen, startSpot(), placed, leftOut);
    };
    return recognised(window.waitFor([&](const QImage& s) { return recognised(s).has_value(); }));
}

TEST_P(OnWayland, BothWindowsShowTheTitleHandsOverOnTimeAndAGameIsPlayed) {
    movePointer({0, 0});
    const WestonTimeline timeline;
    ASSERT_TRUE(timeline.isListening());
    const std::unique_ptr<ProgramRun> program = startWithoutX();
    ProgramRun& run = *program;
    const auto title = waitForWaylandWindow(run.processId(), kTitleCaption);
    ASSERT_TRUE(title.has_value()) << "the title window was mapped";
    EXPECT_EQ(title->client.size(), kTitleClient.size());
    EXPECT_TRUE(waitUntil(
        [&] { return titleStepShown(waylandScreenshot().copy(title->client)).has_value(); },
        kScreenTimeout))
        << "the title window shows its reveal";
    EXPECT_FALSE(waylandWindow(run.processId(), kMainCaption)) << "the title window comes alone";

    const auto main = waitForWaylandWindow(run.processId(), kMainCaption);
    ASSERT_TRUE(main.has_value()) << "the main window was mapped";
    const auto titleShown = timeline.firstFrameOf(kTitleCaption, kScreenTimeout);
    const auto mainShown = timeline.firstFrameOf(kMainCaption, kScreenTimeout);
    ASSERT_TRUE(titleShown && mainShown) << "the timeline tells both windows' first frames";
    EXPECT_GE(*mainShown - run.startedAt(), kNominalHandOver)
        << "the hand-over waits for the whole animation";
    EXPECT_LE(*mainShown - *titleShown, kNominalHandOver + kHandOverSlack);
    EXPECT_TRUE(
        waitUntil([&] { return !waylandWindow(run.processId(), kTitleCaption); }, kScreenTimeout))
        << "the title window goes after the hand-over";

    EXPECT_EQ(main->client.size(), platform::pixelRect(layout::kClientArea).size());
    EXPECT_EQ(main->appId, QStringLiteral(TODOFUKEN_APP_ID));
    const WestonWindow window(main->client);
    const QImage shown =
        window.waitFor([](const QImage& seen) { return shareOfTheMapShown(seen) >= kAlmostAll; });
    EXPECT_GE(shareOfTheMapShown(shown), kAlmostAll);

    const PieceFinder finder(shown);
    window.clickAt(centreOf(layout::kCommand1));
    const std::optional<int> piece = newPiece(window, finder);
    ASSERT_TRUE(piece.has_value()) << "the start button brings a piece";
    // Held over its place first: the click must come after the move has reached the program.
    const QPoint centre = targetCentre(*piece);
    // How well the piece is seen with its top-left corner there, once it is seen well or the
    // wait is over. Weston's screenshots show the cursor, over the middle of the piece.
    const auto matchAt = [&](QPoint corner) {
        const auto match = [&](const QImage& seen) {
            return finder.matchUnderCursor(seen, *piece, corner, centre);
        };
        return match(window.waitFor(
            [&](const QImage& seen) { return match(seen) >= PieceFinder::kGoodMatch; }));
    };
    window.moveTo(centre);
    EXPECT_GE(matchAt(cornerWhenHeldAt(centre, *piece)), PieceFinder::kGoodMatch)
        << "piece " << *piece << " follows the pointer";
    clickLeft();
    EXPECT_GE(matchAt(targetBox(*piece).topLeft()), PieceFinder::kGoodMatch)
        << "piece " << *piece << " was placed";
    const int placedPieces[] = {*piece};
    const QRegion besideThePointer =
        QRegion(nameTagBeside(centre, *piece)) + PieceFinder::cursorAround(centre);
    EXPECT_TRUE(newPiece(window, finder, placedPieces, besideThePointer).has_value())
        << "the next piece comes";

    // The pointer lies over the compositor's window, and the main window has the focus.
    pressKeys(QStringLiteral("ctrl+q"));
    ASSERT_TRUE(run.waitForExit(kExitTimeout)) << "Ctrl+Q ends the program";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(run.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, OnWayland,
                         testing::Values(Session{"PlatformNamed", true},
                                         Session{"WaylandSession", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
