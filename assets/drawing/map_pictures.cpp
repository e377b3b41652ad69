#include "assets/drawing/map_pictures.h"

#include "quiz/prefecture_table.h"

#include <QList>

namespace drawing {
namespace {

constexpr QSize kBlankSize(337, 338);
constexpr QRgb kWhite = 0xffffffff;

// A colour for each index of the raster, the last (no prefecture's) white.
QList<QRgb> mapColours() {
    QList<QRgb> colours;
    for (const auto& row : quiz::kPrefectures)
        colours.push_back(0xff000000 | row.fill);
    colours.push_back(kWhite);
    return colours;
}

} // namespace

QImage drawColoredMap(const MapRaster& raster) {
    QImage image = raster.indices().copy();
    image.setColorTable(mapColours());
    image.setDevicePixelRatio(raster.ratio());
    return image;
}

QImage drawBlankMap(qreal ratio) {
    QImage image(kBlankSize * ratio, QImage::Format_Indexed8);
    image.setColorTable({kWhite});
    image.fill(0);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage drawPieceMask(const MapRaster& raster, int index) {
    const QRect box = raster.pieceBox(index);
    QImage mask(box.size(), QImage::Format_MonoLSB);
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y) {
        uchar* bits = mask.scanLine(y);
        for (int x = 0; x < box.width(); ++x)
            if (raster.indexAt(box.x() + x, box.y() + y) == index)
                bits[x >> 3] |= static_cast<uchar>(1 << (x & 7)); // the lowest bit leftmost
    }
    mask.setDevicePixelRatio(raster.ratio());
    return mask;
}

// Coverage alone, a byte a pixel: QPainter draws an alpha-only picture as black of that
// coverage, the same pixels as a 32-bit black one in a quarter of the memory, which the piece's
// item keeps for the rest of the run.
QImage pieceFromMask(const QImage& mask) {
    QImage piece(mask.size(), QImage::Format_Alpha8);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* bits = mask.constScanLine(y);
        uchar* coverage = piece.scanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            coverage[x] = (bits[x >> 3] >> (x & 7)) & 1 ? 255 : 0; // the lowest bit leftmost
    }
    piece.setDevicePixelRatio(mask.devicePixelRatio());
    return piece;
}

QImage drawPiece(const MapRaster& raster, int index) {
    return pieceFromMask(drawPieceMask(raster, index));
}

} // namespace drawing
