#pragma once

#include <QImage>
#include <QPolygonF>

#include <vector>

// The Earth seen from space, 64 x 64 logical pixels on white, drawn for the device pixel ratio.
// `land` holds the coasts already projected onto the unit disc.
namespace drawing {

QImage drawGlobe(const std::vector<QPolygonF>& land, qreal ratio);

} // namespace drawing
