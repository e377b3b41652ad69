#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

// Helpers shared by the picture tests: the pictures, the derived outline data and the
// expected look of the map.
namespace asset_test {

// The pixel ratios of common screens from 1 to 3; the program draws its pictures for each.
inline constexpr qreal kRatios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// A logical size in device pixels: round(size * ratio).
QSize devicePixels(QSize logical, qreal ratio);

// The picture `id` as the program shows it at scale 1 or 2, as ARGB32, the coin at the size of
// its slot.
QImage shownPicture(const std::string& id, int scale);

// Every asset id with the pixel size of its 1x picture, and for a piece its index.
struct SizedId {
    std::string id;
    QSize size;
    int piece = -1;
};
std::vector<SizedId> allIds();

// The box of piece `index` in device pixels at `ratio`: each edge in twips on its nearest device
// pixel.
QRect pieceBox(int index, qreal ratio);

// The fill of prefecture `index` on the coloured map.
QRgb fillOf(int index);

struct Ring {
    int index;
    QPolygonF points;
};
// The lines of a derived data file, as rings; a led index is taken from the first number.
// Throws when the file cannot be read.
std::vector<Ring> readRings(const QString& fileName, bool indexed);

} // namespace asset_test
