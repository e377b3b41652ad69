#pragma once

#include "platform/twips.h"

#include <array>

// The boxes of the title window, in twips inside the banner box (which sits at the client
// area's top-left, so these are client coordinates too). Plain data, so that the picture
// generator can fit the banner's trail to the same boxes.
namespace assets::title_layout {

inline constexpr int kStepCount = 12;

// Picture8(k): the hopping ball of step k; the last one holds the globe.
inline constexpr std::array<platform::TwipRect, kStepCount> kBallBoxes = {{
    {0, 720, 975, 975},
    {360, 720, 975, 1095},
    {840, 960, 975, 975},
    {1200, 1320, 855, 855},
    {1560, 1920, 975, 975},
    {2040, 1440, 975, 975},
    {2520, 960, 975, 975},
    {3120, 720, 975, 975},
    {3840, 720, 975, 975},
    {4440, 960, 975, 975},
    {5070, 1320, 945, 930},
    {5400, 1920, 975, 975},
}};

// Picture1(k): the white box that hides footprint k until its ball arrives.
inline constexpr std::array<platform::TwipRect, kStepCount> kCoverBoxes = {{
    {360, 1200, 525, 400},
    {840, 1440, 400, 400},
    {1200, 1560, 525, 525},
    {1680, 1800, 525, 400},
    {2160, 1920, 400, 400},
    {2520, 2040, 525, 400},
    {3000, 1920, 525, 645},
    {3480, 1920, 525, 645},
    {3960, 2040, 525, 645},
    {4440, 2160, 525, 525},
    {4920, 2280, 400, 525},
    {5400, 2520, 400, 400},
}};

// Picture7: the banner, exactly the size of its picture.
inline constexpr platform::TwipRect kBannerBox = {0, 0, 6375, 3375};

} // namespace assets::title_layout
