#pragma once

#include "assets/generator/map_raster.h"

#include <QImage>

// The coloured map, the blank map and the pieces, all read from one map raster.
namespace generator {

QImage drawColoredMap(const MapRaster& raster);
QImage drawBlankMap(int scale);
// Black where prefecture `index` lies inside its box, transparent elsewhere.
QImage drawPiece(const MapRaster& raster, int index);

} // namespace generator
