#pragma once

#include "assets/drawing/banner_picture.h"
#include "assets/drawing/map_raster.h"

#include <QByteArray>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

// What the pictures drawn at run time are drawn from: the outlines of their text, taken from
// the font at build time, the coasts of the globe and of the main icon, and the outlines of the
// map. The build stores
// each in a file of its own among the embedded pictures, so that a picture reads only its own.
namespace drawing {

inline constexpr char kBannerTextFile[] = "banner_text.bin";
inline constexpr char kTitleGlyphFile[] = "title_glyph.bin";
inline constexpr char kGlobeLandFile[] = "globe_land.bin";
inline constexpr char kIconIslandsFile[] = "icon_islands.bin";
inline constexpr char kMapOutlinesFile[] = "map_outlines.bin";
inline constexpr char kCoinTextFile[] = "coin_text.bin";

// Each read gives empty outlines when the bytes are not what the matching write stored.
QByteArray toBytes(const BannerText& text);
BannerText bannerTextFrom(const QByteArray& bytes);
QByteArray toBytes(const QPainterPath& outline);
QPainterPath outlineFrom(const QByteArray& bytes);
QByteArray toBytes(const std::vector<QPolygonF>& rings);
std::vector<QPolygonF> ringsFrom(const QByteArray& bytes);
QByteArray toBytes(const MapOutlines& outlines);
MapOutlines mapOutlinesFrom(const QByteArray& bytes);

} // namespace drawing
