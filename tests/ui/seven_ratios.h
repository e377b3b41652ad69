#pragma once

#include "platform/exit_without_teardown.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Tests of a window on screens of every pixel ratio from 1 to 3: the offscreen platform is given
// one screen for each ratio (screens_first_N.json, made by the build), and a test's parameter is
// the index of its ratio. Each screen has its ratio as an X screen has, through its logical DPI
// (96 for 1), which Qt scales every window on it by. A screen's own "dpr" would not do: the
// offscreen platform's windows never take it, and a widget's ratio, its screen's in Qt 6.4, is
// its window's in 6.8.
namespace test {

inline constexpr qreal kRatios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
inline constexpr int kRatioCount = static_cast<int>(std::size(kRatios));

inline std::string ratioName(const testing::TestParamInfo<int>& info) {
    return "Ratio" + std::to_string(std::lround(kRatios[info.param] * 100));
}

// Moves a shown window to the same place on the target screen as it has on its own. The
// offscreen platform does not tell Qt which screen a moved window is on, as a desktop's would, so
// the window is told too. Returns the window's ratio once it is the screen's, or as it is after a
// generous deadline.
[[nodiscard]] inline qreal moveToScreen(QWidget& window, QScreen* target) {
    window.move(window.pos() - window.screen()->geometry().topLeft() +
                target->geometry().topLeft());
    window.windowHandle()->setScreen(target);
    const auto onTarget = [&] { return window.devicePixelRatioF() == target->devicePixelRatio(); };
    return QTest::qWaitFor(onTarget, 5000) ? target->devicePixelRatio()
                                           : window.devicePixelRatioF();
}

// The body of such a test's main().
[[noreturn]] inline void runOnScreensOfSevenRatios(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    platform::exitWithoutTeardown(RUN_ALL_TESTS());
}

} // namespace test
