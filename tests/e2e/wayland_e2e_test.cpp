#include "assets/asset_table.h"
#include "platform/placement.h"
#include "tests/e2e/main_window_session.h"
#include "tests/e2e/program_run.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/title_scene.h"
#include "tests/e2e/wayland_desktop.h"
#include "tests/e2e/x_desktop.h"
#include "ui/form1_layout.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

// The program on a Wayland compositor, which places the windows itself. The compositor has no
// way for a test to send input, so what can be seen is checked: both windows mapped at their
// sizes, the title window's reveal, the hand-over on time, and the coloured map.
namespace e2e {
namespace {

namespace layout = ui::form1_layout;

constexpr auto kNominalHandOver = 1986ms;
// How late the main window may come after the title window, on a busy machine.
constexpr auto kHandOverSlack = 1000ms;
constexpr auto kWindowTimeout = 20s;
constexpr auto kScreenTimeout = 5s;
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

QImage waitForWaylandScreen(const QRect& area, const std::function<bool(const QImage&)>& check) {
    QImage seen;
    waitUntil(
        [&] {
            seen = waylandScreenshot().copy(area);
            return check(seen);
        },
        kScreenTimeout);
    return seen;
}

// What the main window shows around its controls before a game: the coloured map over the
// window colour.
double shareOfTheMapShown(const QImage& client) {
    const QRect all(QPoint(0, 0), platform::pixelRect(layout::kClientArea).size());
    QImage expected(all.size(), QImage::Format_RGB32);
    expected.fill(QGuiApplication::palette().color(QPalette::Base));
    QPainter(&expected).drawPixmap(0, 0, assets::picture(assets::kMapColored));
    QRegion mapArea(all);
    for (const platform::TwipRect& box :
         {layout::kCommand1, layout::kCommand2, layout::kCommand3, layout::kLabel2})
        mapArea -= platform::pixelRect(box);
    return shareAlike(client, expected, mapArea);
}

TEST_P(OnWayland, BothWindowsShowAtTheirSizesAndTheTitleHandsOverOnTime) {
    ProgramRun run;
    const auto title = waitForWaylandWindow(run.processId(), kTitleCaption);
    const auto titleMapped = std::chrono::steady_clock::now();
    ASSERT_TRUE(title.has_value()) << "the title window was mapped";
    EXPECT_EQ(title->client.size(), kTitleClient.size());
    const QImage reveal = waitForWaylandScreen(
        title->client, [](const QImage& seen) { return titleStepShown(seen).has_value(); });
    EXPECT_TRUE(titleStepShown(reveal).has_value()) << "the title window shows its reveal";
    EXPECT_FALSE(waylandWindow(run.processId(), kMainCaption)) << "the title window comes alone";

    const auto main = waitForWaylandWindow(run.processId(), kMainCaption);
    const auto mainMapped = std::chrono::steady_clock::now();
    ASSERT_TRUE(main.has_value()) << "the main window was mapped";
    EXPECT_GE(mainMapped - run.startedAt(), kNominalHandOver);
    EXPECT_LE(mainMapped - titleMapped, kNominalHandOver + kHandOverSlack);
    EXPECT_TRUE(
        waitUntil([&] { return !waylandWindow(run.processId(), kTitleCaption); }, kScreenTimeout))
        << "the title window goes after the hand-over";

    EXPECT_EQ(main->client.size(), platform::pixelRect(layout::kClientArea).size());
    EXPECT_EQ(main->appId, QStringLiteral(TODOFUKEN_APP_ID));
    const QImage shown = waitForWaylandScreen(
        main->client, [](const QImage& seen) { return shareOfTheMapShown(seen) >= kAlmostAll; });
    EXPECT_GE(shareOfTheMapShown(shown), kAlmostAll);
    EXPECT_TRUE(run.isRunning());
}

INSTANTIATE_TEST_SUITE_P(Sessions, OnWayland,
                         testing::Values(Session{"PlatformNamed", true},
                                         Session{"WaylandSession", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
