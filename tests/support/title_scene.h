#pragma once

#include "assets/title_layout.h"

#include <QImage>

#include <optional>

namespace e2e {

// What the title window's client area should show once the given number of steps of its
// reveal have run (0 to 12): that many spots uncovered and the ball of the last step on its
// box, the globe after the twelfth. Drawn from the layout and the pictures, not by the window.
QImage titleScene(int stepsRun);

// The step of the reveal that a picture of the title window's client area shows, if it shows one.
std::optional<int> titleStepShown(const QImage& seen);

inline constexpr int kTitleSteps = assets::title_layout::kStepCount;

} // namespace e2e
