#pragma once

#include "assets/asset_ids.h"

#include <QColor>
#include <QImage>

#include <array>

// A shaded sphere of 64 x 63 logical pixels in the given body colour, lit from the upper left,
// drawn for the device pixel ratio. Every ball uses the same shading, so balls differ only in
// hue.
namespace drawing {

// From crimson to blue, the hue falling by about 12 degrees from ball to ball.
inline constexpr std::array<QRgb, assets::kBallCount> kBallBodies = {
    0xf0004a, 0xf00077, 0xf000aa, 0xf000d7, 0xd700f0, 0xa900f0,
    0x7700f0, 0x4900f0, 0x1700f0, 0x0017f0, 0x004af0,
};

QImage drawBall(QColor body, qreal ratio);

} // namespace drawing
