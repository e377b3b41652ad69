#pragma once

#include <cstdint>

// Every position and size of both windows is in twips: 15 to a logical pixel.
namespace platform {

inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
    std::int16_t left;
    std::int16_t top;
    std::int16_t width;
    std::int16_t height;
};

} // namespace platform
