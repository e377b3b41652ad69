#pragma once

#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>

// One face of a gold coin, drawn to fill a size in device pixels, transparent outside its disc.
// The coin is designed on a square; a slot a little wider than high, as the main window's are,
// gets it as wide as the slot.
namespace drawing {

// The main window's coin slot in logical pixels (480 x 450 twips).
inline constexpr QSize kCoinSlotSize(32, 30);

// The outlines of the coin's text, in place on its face, taken from the font at build time so
// that the program draws the coin at any size without the font.
QPainterPath coinTextIn(const QString& fontFamily);

QImage drawCoin(const QPainterPath& text, QSize devicePixels, qreal ratio);

} // namespace drawing
