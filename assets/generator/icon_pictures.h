#pragma once

#include <QImage>
#include <QPolygonF>
#include <QString>

#include <vector>

// The two window icons, 32 x 32 pixels (times `scale`).
namespace generator {

// The islands of Japan (`islands` in icon pixels) in red on white.
QImage drawMainIcon(const std::vector<QPolygonF>& islands, int scale);
// A dark red square with one kanji cut out as transparent pixels.
QImage drawTitleIcon(int scale, const QString& fontFamily);

} // namespace generator
