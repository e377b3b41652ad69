#pragma once

#include <QColor>
#include <QImage>

// A shaded sphere of 64 x 63 pixels (times `scale`) in the given body colour, lit from the
// upper left. Every ball uses the same shading, so balls differ only in hue.
namespace generator {

QImage drawBall(QColor body, int scale);

} // namespace generator
