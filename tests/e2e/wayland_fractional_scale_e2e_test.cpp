#include "platform/placement.h"
#include "tests/e2e/sway_desktop.h"
#include "tests/support/main_window_session.h"
#include "tests/support/program_run.h"
#include "tests/support/seam_check.h"
#include "tests/support/shown_window.h"
#include "tests/support/x_desktop.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The program as a Wayland client of a compositor that scales its output by 1.5, as a desktop
// at 150 % does: the compositor tells the program the fraction, and the program draws its main
// window at 1.5 device pixels to a pixel, which the compositor shows pixel for pixel. The
// compositor is the private sway of the test fixtures; input goes to the X server it draws into.
namespace e2e {
namespace {

// The scale of the fixture's output.
constexpr double kScale = 1.5;
// Through the title window's animation, on a busy machine.
constexpr auto kStartTimeout = 20s;

// The main window of the program started on sway, once it is mapped and painted. The pointer
// stays outside the windows until the test moves it.
class SwayMainWindow : public ShownWindow {
public:
    SwayMainWindow() {
        movePointer({0, 0});
        run_ = startWithoutX();
        std::optional<QRect> client;
        waitUntil(
            [&] {
                client = swayWindow(run_->processId(), kMainCaption);
                return client.has_value();
            },
            kStartTimeout);
        if (client)
            found(*client);
        else
            ADD_FAILURE() << "the main window was not mapped";
    }

private:
    QImage readScreen(const QRect& screen) const override { return swayScreenshot().copy(screen); }

    std::unique_ptr<ProgramRun> run_;
};

// Only the program started runs on Wayland: the test itself reads pictures offscreen.
class OnScaledWayland : public testing::Test {
protected:
    void SetUp() override { qputenv("QT_QPA_PLATFORM", "wayland"); }
};

TEST_F(OnScaledWayland, PlacedPiecesCoverTheirPrefecturesInTheMapsOwnColours) {
    ASSERT_EQ(swayOutputScale(), kScale);
    SwayMainWindow window;
    ASSERT_EQ(window.client().size(),
              platform::devicePixelRect(ui::form1_layout::kClientArea, kScale).size())
        << "the main window is drawn at the output's " << kScale << " device pixels to a pixel";
    EXPECT_TRUE(
        placedPiecesCoverTheirPrefectures(window, QStringLiteral("wayland_fractional_scale.png")));
}

} // namespace
} // namespace e2e
