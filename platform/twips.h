#pragma once

#include <cmath>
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

// Drawing places a control on the nearest whole pixel; a half goes to the even neighbour.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

// Twips as pixels of a picture drawn at a scale (2 for the @2x pictures), not rounded: the
// pictures are fitted to the boxes exactly.
inline constexpr double twipsToPicturePixels(double twips, double scale) {
    return twips * scale / kTwipsPerPixel;
}

// Twips as whole device pixels at a device pixel ratio, rounded as above. Whatever is drawn at a
// place in twips lands on the device pixel this gives, so that two things drawn at one place
// cover each other exactly at every ratio.
inline int twipsToDevicePixels(double twips, double ratio) {
    return static_cast<int>(std::nearbyint(twips * ratio / kTwipsPerPixel));
}

inline float pixelsToTwips(double pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

} // namespace platform
