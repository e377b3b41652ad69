#pragma once

#include "platform/exit_without_teardown.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Tests of a window on screens of every pixel ratio from 1 to 3: the offscreen platform is given
// one screen for each ratio, in this order, and a test's parameter is the index of its screen.
namespace test {

inline constexpr qreal kRatios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
inline constexpr int kRatioCount = static_cast<int>(std::size(kRatios));

inline std::string ratioName(const testing::TestParamInfo<int>& info) {
    return "Ratio" + std::to_string(std::lround(kRatios[info.param] * 100));
}

// The body of such a test's main().
[[noreturn]] inline void runOnScreensOfSevenRatios(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TODOFUKEN_SCREENS_FILE);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    platform::exitWithoutTeardown(RUN_ALL_TESTS());
}

} // namespace test
