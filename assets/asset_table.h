#pragma once

#include "assets/asset_ids.h"
#include "platform/picture.h"

#include <QIcon>
#include <QPixmap>

#include <functional>
#include <string_view>

// Every picture of the program by its asset id. The pictures are generated at build time and
// embedded as resources; the rest of the program knows them only through this table.
namespace assets {

// The picture under an id, at the sharpest resolution embedded for the application's device
// pixel ratio (its logical size is always that of the 1x picture). Loaded once and kept for the
// whole run, shared by everyone who asks. An unknown id is a programming error.
QPixmap picture(std::string_view id);

// The same picture for drawing at its own size, in a picture box or behind a window; loaded
// once and shared like the above. A map, mostly of one colour, takes much less memory so.
platform::Picture unscaledPicture(std::string_view id);

// The same, decoded afresh and kept by nobody else, so that it goes when its holder does: for
// pictures of a window that is shown once.
platform::Picture loadPicture(std::string_view id);

// The same as loadPicture, but decoded on a worker thread from now on; the function returned
// waits for it and gives the picture, on the GUI thread. For a picture needed in a moment: the
// first window's banner is decoded while that window is being made.
std::function<platform::Picture()> loadPictureInBackground(std::string_view id);

// The icon under an id, with its picture at both resolutions; decoded afresh on every call, as
// each window asks for its icon once and the icon goes with the window.
QIcon icon(std::string_view id);

} // namespace assets
