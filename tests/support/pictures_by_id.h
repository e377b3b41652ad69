#pragma once

#include <QImage>
#include <QPixmap>

#include <string_view>

// The program's pictures under their ids, for tests that compare what the windows show with
// them. The program itself asks for each picture where it shows it.
namespace test {

// The picture under an id drawn for a device pixel ratio, as the windows show it: a map or a piece
// as assets::MainWindowPictures draws it, the coin at the size of its slot, the title's pictures
// as they are drawn for the title window, and a window icon as the window system gets it for a
// window of that ratio. Null for an unknown id.
QImage pictureById(std::string_view id, qreal ratio);

// The same for the application's device pixel ratio.
QPixmap picture(std::string_view id);

} // namespace test
