#pragma once

#include <QImage>
#include <QPolygonF>

#include <vector>

// The Earth seen from space, 64 x 64 pixels (times `scale`), on white. `land` holds the coasts
// already projected onto the unit disc.
namespace generator {

QImage drawGlobe(const std::vector<QPolygonF>& land, int scale);

} // namespace generator
