#include "tests/e2e/main_window_session.h"

#include "platform/placement.h"
#include "quiz/prefecture_table.h"
#include "tests/e2e/screen.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

// Through the title window's animation, on a busy machine.
constexpr auto kStartTimeout = 20s;
constexpr auto kScreenTimeout = 5s;

// A face pixel of the start button clear of its bevel, focus frame and caption: the window
// has been painted once it shows the button's colour.
bool painted(const QImage& client, double ratio) {
    const QPoint face = platform::devicePixelRect(ui::form1_layout::kCommand1, ratio).topLeft() +
                        QPoint(2, 2) * ratio;
    return client.valid(face) &&
           sameColour(client.pixel(face), ui::form1_layout::kLightYellow.rgb(), 0);
}

} // namespace

MainWindowSession::MainWindowSession(const std::optional<Launch>& launch,
                                     const std::function<void()>& whileTheTitleShows) {
    movePointer({0, 0});
    run_ = std::make_unique<ProgramRun>(launch);
    const auto window = waitForWindow(kMainCaption, kStartTimeout, whileTheTitleShows);
    if (!window) {
        ADD_FAILURE() << "the main window did not appear";
        return;
    }
    movePointer({0, 0});
    window_ = *window;
    client_ = clientRect(window_);
    ratio_ = client_.width() /
             static_cast<double>(platform::pixelRect(ui::form1_layout::kClientArea).width());
    const auto shown = [this](const QImage& client) { return painted(client, ratio_); };
    EXPECT_TRUE(shown(waitFor(shown))) << "the main window was not painted";
}

QImage MainWindowSession::grab() const {
    return grabScreen(client_);
}

QImage MainWindowSession::waitFor(const std::function<bool(const QImage&)>& check) const {
    return waitForScreen(client_, check, kScreenTimeout);
}

void MainWindowSession::moveTo(QPoint client) const {
    movePointer(client_.topLeft() + client);
}

void MainWindowSession::clickAt(QPoint client) const {
    moveTo(client);
    clickLeft();
}

QPoint MainWindowSession::centreOf(const platform::TwipRect& box, double ratio) {
    return platform::devicePixelRect(box, ratio).center();
}

QRect MainWindowSession::nameTagBeside(QPoint pointer, int currentPiece, double ratio) {
    const float x = platform::pixelsToTwips(pointer.x() / ratio);
    const float y = platform::pixelsToTwips(pointer.y() / ratio);
    const float halfPiece = quiz::kPrefectures[currentPiece].width / 2.0f;
    const QRect tag = platform::devicePixelRect(ui::form1_layout::kLabel1, ratio);
    return {platform::twipsToDevicePixels(x + halfPiece, ratio),
            platform::twipsToDevicePixels(y, ratio), tag.width(), tag.height()};
}

} // namespace e2e
