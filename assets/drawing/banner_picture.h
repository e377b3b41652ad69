#pragma once

#include "assets/title_layout.h"

#include <QImage>
#include <QPainterPath>
#include <QString>

#include <array>

// The title banner, 425 x 225 logical pixels: an orange headline, a trail of twelve footprints
// each under a blue glyph, fitted to the title window's cover boxes, and a line of blue text at
// the lower right.
namespace drawing {

// The outlines of the banner's text in logical pixels, taken from the font at build time, so
// that the program draws the banner at any pixel ratio without the font. The headline's are
// in place on the banner, the others laid out from the origin.
struct BannerText {
    // The headline's rim, a line along its letters' outline, and the face the rim leaves inside.
    QPainterPath headlineRim;
    QPainterPath headlineFace;
    std::array<QPainterPath, assets::title_layout::kStepCount> trail;
    QPainterPath footer;
};

BannerText bannerTextIn(const QString& fontFamily);

// Drawn for the device pixel ratio: round(425 * ratio) x round(225 * ratio) pixels.
QImage drawBanner(const BannerText& text, qreal ratio);

} // namespace drawing
