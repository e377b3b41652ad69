#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QIcon>

#include <functional>

// The title window's pictures and the window icons, drawn by the program itself for the pixel
// ratio of the screen they are shown on, from vectors embedded at build time. They are as sharp
// at 1.25 or 1.5 as at 1 and 2.
namespace assets {

// The vectors a picture is drawn from, as the build embedded them (drawing::k...File). Safe on
// any thread.
QByteArray embedded(const char* file);

// The title window's pictures, each for drawing at its own size, round(logical size * ratio)
// pixels with that device pixel ratio: the banner (425 x 225), ball `index` of the trail (0..10,
// 64 x 63) and the globe (64 x 64). Each is made afresh and kept by nobody else, so that it goes
// when its holder does: the title window is shown once.
platform::Picture bannerPicture(qreal ratio);
platform::Picture ballPicture(int index, qreal ratio);
platform::Picture globePicture(qreal ratio);

// The banner as bannerPicture draws it, but made on a worker thread from now on; the function
// returned gives the banner for the ratio it is asked for, on the GUI thread, waiting for the
// worker the first time it is asked for the ratio given here. For the first window, whose banner
// is drawn while the window is being made.
std::function<platform::Picture(qreal)> bannerPictureInBackground(qreal ratio);

// The window icons of the main window and the title window, drawn afresh at every size the window
// system asks for, so that each screen gets its icon drawn for its own ratio and none is scaled
// from another size. Made on every call, as each window asks for its icon once and the icon goes
// with the window.
QIcon mainIcon();
QIcon titleIcon();

} // namespace assets
