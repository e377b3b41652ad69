#pragma once

#include "assets/generator/picture_writer.h"

#include <QString>

#include <vector>

// Writes what the program draws its pictures from, taken from the derived data in `dataDir` and
// the font; draws every picture at 1x and 2x from it for review, and the contact sheet; then the
// application icon at each of `appIconSizes` pixels as `app_icon_SIZE.png`; and last the resource
// collection of what the program embeds, `pictures.qrc`.
namespace generator {

void drawAllPictures(const QString& dataDir, const QString& fontFamily,
                     const std::vector<int>& appIconSizes, PictureWriter& writer);

} // namespace generator
