#pragma once

#include "assets/generator/picture_writer.h"

#include <QString>

// Draws every picture asset at 1x and 2x from the derived data in `dataDir` and writes them,
// then the contact sheet.
namespace generator {

void drawAllPictures(const QString& dataDir, const QString& fontFamily, PictureWriter& writer);

} // namespace generator
