#pragma once

#include "platform/twips.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// Where the main window draws its pieces, its name tag and its controls, in device pixels of its
// client area at the device pixel ratio it is shown at: worked out from the game's own layout in
// twips, each edge on the device pixel the window puts it on.
namespace e2e {

// The pixel at the middle of a box laid out in twips.
QPoint centreOf(const platform::TwipRect& box, double ratio = 1);

// A piece's box when it lies on its place on the map.
QRect targetBox(int piece, double ratio = 1);
// The pixel nearest the middle of a piece's place on the map.
QPoint targetCentre(int piece, double ratio = 1);
// The size of a piece's box, wherever it is drawn.
QSize boxSize(int piece, double ratio = 1);
// The pixel where a new piece's top-left corner is put.
QPoint startSpot(double ratio = 1);

// Where the top-left corner of a piece centred on the pointer is drawn.
QPoint cornerWhenHeldAt(QPoint pointer, int piece, double ratio = 1);
// Where the pointer that holds a piece by its middle is, to within a device pixel, when the
// piece's top-left corner is drawn at the pixel: half the piece's size in twips from the corner.
QPointF pointerHolding(QPoint corner, int piece, double ratio = 1);

// Where the name tag stands after a pointer move: its left edge at the right edge of the piece
// centred on the pointer, its top at the pointer's height; with a device pixel to spare all
// round, for a pointer known only to within one, as from the corner of the piece it holds.
QRect nameTagBeside(QPointF pointer, int piece, double ratio = 1);

} // namespace e2e
