#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

// The controls' captions take the desktop's font, while the controls keep the layout's sizes,
// made for a 9-point font: a caption that does not fit in its desktop font is drawn smaller.
namespace platform {

// Where a control draws its caption: its line centred vertically in the box, and horizontally
// centred in it or from its left edge. Its ink has to lie inside the room.
struct CaptionPlace {
    QRectF box;
    QRectF room;
    Qt::Alignment alignment;
};

// The room inside a face drawn with a one-pixel edge: clear of the edge, with two clear pixel
// columns beside the left and right edges, so that the caption stands apart from them.
QRectF roomInsideEdge(const QRectF& face);

// The given font where the caption fits its place in it; otherwise the largest smaller whole
// pixel size of it in which the caption fits.
QFont fittedFont(const QFont& font, const QString& caption, const CaptionPlace& place);

} // namespace platform
