#pragma once

#include "assets/asset_ids.h"
#include "platform/picture.h"

#include <QIcon>

#include <functional>
#include <string_view>

// Every picture of the program, drawn at run time for the pixel ratio it is shown at from
// vectors embedded at build time; the rest of the program knows them only through this table.
namespace assets {

// The coloured map (kMapColored) or the blank map (kMapBlank) drawn for a device pixel ratio:
// one pixel of the image for each device pixel, an image of at most 256 colours (Format_Indexed8)
// with that device pixel ratio, held by platform::Picture. Its logical size is the 1x map's
// (660 x 580, and 337 x 338 for the blank one), its pixel size round(logical size * ratio).
// Callers asking the same ratio share one picture. On the GUI thread.
platform::Picture mapPicture(std::string_view id, qreal ratio);

// Piece `index` (0..46) for a ratio: opaque black where its prefecture lies in its box,
// transparent elsewhere (Format_Alpha8, which QPainter draws as black of that coverage, device
// pixel ratio `ratio`), cut from the same raster of prefecture indices as mapPicture's coloured
// map at that ratio. Its box in device pixels runs from twipsToDevicePixels(left, ratio) to
// twipsToDevicePixels(left + width, ratio) (and the same for top/height) of
// quiz::kPrefectures[index], so that drawn with its top-left there it covers its prefecture on the
// coloured map pixel for pixel. On the GUI thread.
QImage piecePicture(int index, qreal ratio);

// The coin drawn to fill a size in device pixels (a coin slot is 480 x 450 twips, so 32 x 30 at
// 1x and 48 x 45 at 1.5), with that device pixel ratio, transparent outside its disc; as sharp
// at every ratio as at 1x, never scaled from another size.
QImage coinPicture(QSize devicePixels, qreal ratio);

// The title window's picture under an id (the banner, a ball, the globe) for drawing at its own
// size, for a device pixel ratio, made afresh and kept by nobody else, so that it goes when its
// holder does: the title window is shown once. An id of no picture the program draws is a
// programming error.
platform::Picture loadPicture(std::string_view id, qreal ratio);

// The same as loadPicture for the title's pictures, but made on a worker thread from now on; the
// function returned gives the picture for the ratio it is asked for, on the GUI thread, waiting for
// the worker the first time it is asked for the ratio given here. For a picture needed in a
// moment: the first window's banner is drawn while that window is being made.
std::function<platform::Picture(qreal)> loadPictureInBackground(std::string_view id, qreal ratio);

// The window icon under an id (`kIconMain` or `kIconTitle`), drawn at whatever size the window
// system asks for; made afresh on every call, as each window asks for its icon once and the
// icon goes with the window.
QIcon icon(std::string_view id);

} // namespace assets
