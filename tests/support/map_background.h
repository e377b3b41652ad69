#pragma once

#include "tests/support/shown_window.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <string_view>
#include <vector>

// What the main window shows behind its controls and pieces: the map that the map buttons
// choose, drawn for the device pixel ratio the window is shown at.
namespace e2e {

// The share of the background's area that must look as expected: a pixel or two of the pointer's
// path may differ.
inline constexpr double kBackgroundAlike = 0.995;

// The background as the window should show it: the map (an asset id) unscaled at the top-left of
// the client area, clipped, over the window colour; with no map, the window colour alone.
QImage mapBackground(std::string_view map, double ratio);

// Where the background can be seen: everywhere but the buttons and the count, and the name tag
// wherever it has been.
QRegion mapBackgroundArea(const std::vector<QRect>& nameTags, double ratio);

// Before a game, clicks 「非表示」 and then 「表示」 with real pointer events, and expects the
// blank and then the coloured map behind the controls.
void expectTheMapButtonsToSwitchTheMap(const ShownWindow& window);

} // namespace e2e
