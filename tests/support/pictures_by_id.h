#pragma once

#include <QImage>
#include <QPixmap>

#include <string_view>

// The program's pictures under their ids, for tests that compare what the windows show with
// them. The program itself asks for each picture where it shows it.
namespace test {

// The picture under an id drawn for a device pixel ratio, as the windows show it: a map as
// assets::mapPicture draws it, a piece as assets::piecePicture, the coin at the size of its slot,
// and the title's pictures and the window icons as assets::drawnPicture. Null for an unknown id.
QImage pictureById(std::string_view id, qreal ratio);

// The same for the application's device pixel ratio.
QPixmap picture(std::string_view id);

} // namespace test
