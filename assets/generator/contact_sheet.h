#pragma once

#include "assets/generator/picture_writer.h"

#include <QImage>
#include <QString>

#include <vector>

// Every written picture on one page, on a checkered ground that shows where they are
// transparent, each captioned with its file name.
namespace generator {

QImage drawContactSheet(const std::vector<WrittenPicture>& pictures, const QString& fontFamily);

} // namespace generator
