#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <vector>

// The two window icons, designed on 32 x 32 pixels and drawn afresh at any size in pixels, so
// that each screen gets its icon drawn for its own pixel ratio.
namespace drawing {

inline constexpr int kIconDesignSize = 32;

// The islands of Japan (`islands` in design pixels) in red on white.
QImage drawMainIcon(const std::vector<QPolygonF>& islands, int size);

// The outline of the title icon's kanji in design pixels, taken from the font at build time.
QPainterPath titleGlyphIn(const QString& fontFamily);
// A dark red square with the glyph cut out as transparent pixels.
QImage drawTitleIcon(const QPainterPath& glyph, int size);

} // namespace drawing
