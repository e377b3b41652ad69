/*
 * Starts a run of the program, waits for its main window and keeps that window, and converts
 * between twips and device pixels to place things on the screen. The constructor moves the pointer
 * to 0,0 before the launch and again once the window is found, and passes the title callback on to
 * the wait. The helpers scale by the given device-pixel ratio.
 */
#include "tests/e2e/main_window_session.h"

#include "platform/placement.h"
#include "quiz/prefecture_table.h"
#include "tests/e2e/screen.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

namespace e2e {

MainWindowSession::MainWindowSession(const std::optional<Launch>& launch,
                                     const std::function<void()>& whileTheTitleShows) {
    movePointer({0, 0});
    run_ = std::make_unique<ProgramRun>(launch);
    const auto window = waitForWindow(kMainCaption, run_->startTimeout(), whileTheTitleShows);
    // When no window comes, a failure is recorded and the constructor returns without setting
    // window_ or calling found.
    if (!window) {
        ADD_FAILURE() << "the main window did not appear";
        return;
    }
    movePointer({0, 0});
    window_ = *window;
    found(clientRect(window_));
}

QImage MainWindowSession::readScreen(const QRect& screen) const {
    return grabScreen(screen);
}

QPoint MainWindowSession::centreOf(const platform::TwipRect& box, double ratio) {
    return platform::devicePixelRect(box, ratio).center();
}

QRect MainWindowSession::nameTagBeside(QPoint pointer, int currentPiece, double ratio) {
    // The pointer is first divided by the ratio to get logical pixels, so with ratio 2 a pointer
    // at x 200 is at 100.
    const float x = platform::pixelsToTwips(pointer.x() / ratio);
    const float y = platform::pixelsToTwips(pointer.y() / ratio);
    const float halfPiece = quiz::kPrefectures[currentPiece].width / 2.0f;
    const QRect tag = platform::devicePixelRect(ui::form1_layout::kLabel1, ratio);
    // The tag's left edge lies half the current piece's width to the right of the pointer. Its
    // size is that of kLabel1.
    return {platform::twipsToDevicePixels(x + halfPiece, ratio),
            platform::twipsToDevicePixels(y, ratio), tag.width(), tag.height()};
}

} // namespace e2e
