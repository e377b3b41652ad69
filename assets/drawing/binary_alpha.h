#pragma once

#include <QImage>
#include <QPointF>

// Cuts a picture drawn on an opaque ground to a disc: pixels whose centre lies inside stay
// wholly opaque, the rest become wholly transparent.
namespace drawing {

QImage cutToDisc(const QImage& opaque, QPointF centre, double radius);

} // namespace drawing
