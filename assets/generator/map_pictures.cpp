/*
 * Turns a MapRaster of prefecture indices into pictures. The coloured map paints each pixel with
 * its prefecture's fill colour, or white where no prefecture lies. A piece is an
 * opaque-or-transparent mask over its box. The blank map is plain white of a fixed size.
 */
#include "assets/generator/map_pictures.h"

#include "quiz/prefecture_table.h"

namespace generator {
namespace {

constexpr QSize kBlankSize(337, 338);

QRgb fillOf(int index) {
    // Setting the top byte makes the colour fully opaque whatever the table holds there; at()
    // throws for an index outside the table.
    return 0xff000000 | quiz::kPrefectures.at(index).fill;
}

} // namespace

QImage drawColoredMap(const MapRaster& raster) {
    QImage image(raster.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int index = raster.indexAt(x, y);
            image.setPixel(x, y, index == MapRaster::kNone ? 0xffffffff : fillOf(index));
        }
    }
    return image;
}

QImage drawBlankMap(int scale) {
    QImage image(kBlankSize * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage drawPiece(const MapRaster& raster, int index) {
    const QRect box = raster.pieceBox(index);
    QImage image(box.size(), QImage::Format_ARGB32);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            // The box is in raster coordinates, so its origin is added to read the raster under
            // each piece pixel.
            const bool inside = raster.indexAt(box.x() + x, box.y() + y) == index;
            image.setPixel(x, y, inside ? 0xff000000 : 0x00000000);
        }
    }
    return image;
}

} // namespace generator
