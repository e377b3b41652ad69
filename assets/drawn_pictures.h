#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <string_view>

// The pictures the program draws itself, for the pixel ratio of the screen they are shown on,
// from vectors embedded at build time: the title window's banner, balls and globe, and the
// window icons. They are as sharp at 1.25 or 1.5 as at 1 and 2.
namespace assets {

// The vectors a picture is drawn from, as the build embedded them (drawing::k...File). Safe on
// any thread.
QByteArray embedded(const char* file);

bool isDrawnByTheProgram(std::string_view id);

// Drawn at round(logical size * ratio) pixels, with that device pixel ratio.
QImage drawnPicture(std::string_view id, qreal ratio);

// An icon drawn afresh at every size it is asked for, so that each screen gets its icon drawn
// for its own ratio and none is scaled from another size.
QIcon drawnIcon(std::string_view id);

} // namespace assets
