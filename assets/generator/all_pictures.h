#pragma once

#include "assets/generator/picture_writer.h"

#include <QString>

#include <vector>

// Draws every picture asset at 1x and 2x from the derived data in `dataDir` and writes them,
// then the contact sheet, then the application icon at each of `appIconSizes` pixels as
// `app_icon_SIZE.png`, and last the resource collections of the pictures the program embeds, one
// for each scale: `pictures.qrc` and `pictures@2x.qrc`.
namespace generator {

void drawAllPictures(const QString& dataDir, const QString& fontFamily,
                     const std::vector<int>& appIconSizes, PictureWriter& writer);

} // namespace generator
