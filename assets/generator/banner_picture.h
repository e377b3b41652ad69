#pragma once

#include <QImage>
#include <QString>

// The title banner, 425 x 225 pixels (times `scale`): an orange headline, a trail of twelve
// footprints each under a blue glyph, fitted to the title window's cover boxes, and a line of
// blue text at the lower right.
namespace generator {

QImage drawBanner(int scale, const QString& fontFamily);

} // namespace generator
