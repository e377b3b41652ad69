#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

// Cuts a picture drawn on an opaque ground to a disc or an ellipse: pixels whose centre lies
// inside stay wholly opaque, the rest become wholly transparent.
namespace drawing {

QImage cutToDisc(const QImage& opaque, QPointF centre, double radius);
QImage cutToEllipse(const QImage& opaque, const QRectF& ellipse);

} // namespace drawing
