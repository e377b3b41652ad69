#include "assets/generator/map_pictures.h"

#include "quiz/prefecture_table.h"

#include <array>

namespace generator {
namespace {

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kGreen = 0xff00ce00;
constexpr QRgb kBlue = 0xff0031ff;
constexpr QRgb kDeepBlue = 0xff0000ff;

// Four colours part every pair of neighbours; the prefecture at index 0 has a blue of its own.
constexpr std::array<QRgb, quiz::kPrefectureCount> kFills = {
    kDeepBlue, kYellow, kRed,    kRed,    kBlue,   kYellow, kGreen, kYellow, kRed,    kRed,
    kBlue,     kGreen,  kBlue,   kYellow, kYellow, kRed,    kRed,   kBlue,   kBlue,   kYellow,
    kBlue,     kYellow, kGreen,  kGreen,  kYellow, kBlue,   kBlue,  kBlue,   kYellow, kGreen,
    kGreen,    kBlue,   kRed,    kYellow, kGreen,  kYellow, kGreen, kRed,    kRed,    kBlue,
    kGreen,    kGreen,  kYellow, kGreen,  kRed,    kBlue,   kRed,
};

constexpr QSize kBlankSize(337, 338);

} // namespace

QImage drawColoredMap(const MapRaster& raster) {
    QImage image(raster.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int index = raster.indexAt(x, y);
            image.setPixel(x, y, index == MapRaster::kNone ? 0xffffffff : kFills.at(index));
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
            const bool inside = raster.indexAt(box.x() + x, box.y() + y) == index;
            image.setPixel(x, y, inside ? 0xff000000 : 0x00000000);
        }
    }
    return image;
}

} // namespace generator
