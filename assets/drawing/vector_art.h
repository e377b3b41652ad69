#pragma once

#include "assets/drawing/banner_picture.h"

#include <QByteArray>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

// Everything the pictures drawn at run time are drawn from: the outlines of their text, taken
// from the font at build time, and the coasts of the globe and of the main icon. The build
// stores it in one file that the program embeds.
namespace drawing {

// Its name among the embedded pictures.
inline constexpr char kVectorArtFile[] = "vector_art.bin";

struct VectorArt {
    BannerText banner;
    QPainterPath titleGlyph;
    std::vector<QPolygonF> globeLand;
    std::vector<QPolygonF> iconIslands;
};

QByteArray toBytes(const VectorArt& art);
// Empty outlines and no coasts when the bytes are not a stored VectorArt.
VectorArt vectorArtFrom(const QByteArray& bytes);

} // namespace drawing
