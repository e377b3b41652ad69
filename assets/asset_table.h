#pragma once

#include "assets/asset_ids.h"
#include "platform/picture.h"

#include <QIcon>
#include <QPixmap>

#include <functional>
#include <string_view>

// Every picture of the program by its asset id. The pictures are generated at build time and
// embedded as resources, at 1x and 2x, but for the title window's and the icons, which are
// drawn at run time for the pixel ratio they are shown at; the rest of the program knows them
// only through this table.
namespace assets {

// The picture under an id, drawn for the application's device pixel ratio or at the sharpest
// resolution embedded for it (its logical size is that of the 1x picture). Loaded once and kept for
// the whole run, shared by everyone who asks. An unknown id is a programming error.
QPixmap picture(std::string_view id);

// The same picture for drawing at its own size, in a picture box or behind a window; loaded
// once and shared like the above. A map, mostly of one colour, takes much less memory so.
platform::Picture unscaledPicture(std::string_view id);

// The same for a device pixel ratio, made afresh and kept by nobody else, so that it goes when
// its holder does: for pictures of a window that is shown once.
platform::Picture loadPicture(std::string_view id, qreal ratio);

// The same as loadPicture, but made on a worker thread from now on; the function returned
// gives the picture for the ratio it is asked for, on the GUI thread, waiting for the worker
// when that is the ratio given here. For a picture needed in a moment: the first window's
// banner is drawn while that window is being made.
std::function<platform::Picture(qreal)> loadPictureInBackground(std::string_view id, qreal ratio);

platform::Picture mapPicture(std::string_view id, qreal ratio);
QImage piecePicture(int index, qreal ratio);
QImage coinPicture(QSize devicePixels, qreal ratio);

// The window icon under an id (`kIconMain` or `kIconTitle`), drawn at whatever size the window
// system asks for; made afresh on every call, as each window asks for its icon once and the
// icon goes with the window.
QIcon icon(std::string_view id);

} // namespace assets
