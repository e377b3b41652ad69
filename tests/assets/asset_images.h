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

// The picture `id` as the program shows it at scale 1 or 2, as ARGB32: embedded, or drawn by the
// program.
QImage shownPicture(const std::string& id, int scale);

// Every asset id with the pixel size of its 1x picture.
struct SizedId {
    std::string id;
    QSize size;
};
std::vector<SizedId> allIds();

// The box of piece `index` in pixels at `scale`.
QRect pieceBox(int index, int scale);

// The fill of prefecture `index` on the coloured map.
QRgb fillOf(int index);

struct Ring {
    int index;
    QPolygonF points;
};
// The lines of a derived data file, as rings; a led index is taken from the first number.
std::vector<Ring> readRings(const QString& fileName, bool indexed);

} // namespace asset_test
