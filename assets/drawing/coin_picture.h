#pragma once

#include "assets/coin_slot.h"
#include "platform/twips.h"

#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>

// One face of a gold coin, drawn to fill a size in device pixels, transparent outside its disc.
// The coin is designed on a square; a slot a little wider than high, as the main window's are,
// gets it as wide as the slot.
namespace drawing {

// The main window's coin slot in logical pixels.
inline constexpr QSize kCoinSlotSize(assets::kCoinSlotWidth / platform::kTwipsPerPixel,
                                     assets::kCoinSlotHeight / platform::kTwipsPerPixel);

// The outlines of the coin's text, in place on its face, taken from the font at build time so
// that the program draws the coin at any size without the font.
QPainterPath coinTextIn(const QString& fontFamily);

QImage drawCoin(const QPainterPath& text, QSize devicePixels, qreal ratio);

} // namespace drawing
