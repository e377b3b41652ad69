#pragma once

#include "assets/drawing/map_raster.h"

#include <QImage>

// The coloured map, the blank map and the pieces, for a device pixel ratio, the map and the
// pieces read from one map raster. The maps are of few colours (Format_Indexed8), the pieces of
// coverage alone (Format_Alpha8), drawn black where they are opaque; every pixel is wholly opaque
// or wholly transparent.
namespace drawing {

// The map of 660 x 580 logical pixels: each prefecture in its fill, white elsewhere.
QImage drawColoredMap(const MapRaster& raster);
// 337 x 338 logical pixels of white.
QImage drawBlankMap(qreal ratio);
// One bit for each device pixel of piece `index`'s box (Format_MonoLSB), set where its
// prefecture lies.
QImage drawPieceMask(const MapRaster& raster, int index);
// The piece a mask makes: black where it is set, transparent elsewhere (Format_Alpha8).
QImage pieceFromMask(const QImage& mask);
// Black where prefecture `index` lies inside its box, transparent elsewhere: the piece its mask
// makes.
QImage drawPiece(const MapRaster& raster, int index);

} // namespace drawing
