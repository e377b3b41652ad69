/*
 * Starts the program and waits for its main window, then hands the window's client rectangle to
 * the ShownWindow base, whose screen reads go through grabScreen.
 */
#include "tests/support/main_window_session.h"

#include "tests/support/screen.h"

#include <gtest/gtest.h>

namespace e2e {

MainWindowSession::MainWindowSession(const std::optional<Launch>& launch,
                                     const std::function<void()>& whileTheTitleShows) {
    movePointer({0, 0});
    run_ = std::make_unique<ProgramRun>(launch);
    const auto window = waitForWindow(kMainCaption, run_->startTimeout(), whileTheTitleShows);
    // When the window never appears, window_ stays 0 and found is never called.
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

} // namespace e2e
