#pragma once

#include "assets/drawing/map_raster.h"

#include <QImage>

// The coloured map, the blank map and the pieces, for a device pixel ratio, the map and the
// pieces read from one map raster. The maps are of few colours (Format_Indexed8), the pieces
// black where they are opaque; every pixel is wholly opaque or wholly transparent.
namespace drawing {

// The map of 660 x 580 logical pixels: each prefecture in its fill, white elsewhere.
QImage drawColoredMap(const MapRaster& raster);
// 337 x 338 logical pixels of white.
QImage drawBlankMap(qreal ratio);
// Black where prefecture `index` lies inside its box, transparent elsewhere.
QImage drawPiece(const MapRaster& raster, int index);

} // namespace drawing
