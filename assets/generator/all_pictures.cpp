#include "assets/generator/all_pictures.h"

#include "assets/asset_ids.h"
#include "assets/data_file.h"
#include "assets/generator/app_icon_picture.h"
#include "assets/generator/ball_picture.h"
#include "assets/generator/banner_picture.h"
#include "assets/generator/coin_picture.h"
#include "assets/generator/contact_sheet.h"
#include "assets/generator/globe_picture.h"
#include "assets/generator/icon_pictures.h"
#include "assets/generator/map_pictures.h"
#include "assets/generator/map_raster.h"
#include "quiz/prefecture_table.h"

#include <QDir>

#include <array>
#include <stdexcept>

namespace generator {
namespace {

constexpr std::array<int, 2> kScales = {1, 2};

// From crimson to blue, the hue falling by about 12 degrees from ball to ball.
constexpr std::array<QRgb, assets::kBallCount> kBallBodies = {
    0xf0004a, 0xf00077, 0xf000aa, 0xf000d7, 0xd700f0, 0xa900f0,
    0x7700f0, 0x4900f0, 0x1700f0, 0x0017f0, 0x004af0,
};

QString idOf(std::string_view id) {
    return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

void drawMaps(const QDir& data, PictureWriter& writer) {
    const auto outlines = assets::readIndexedRings(data.filePath("prefectures.txt"));
    const auto lake = assets::readRings(data.filePath("lake.txt"));
    if (lake.size() != 1) {
        throw std::runtime_error("lake.txt must hold one ring");
    }
    for (int scale : kScales) {
        const MapRaster raster(outlines, lake.front(), scale);
        writer.write(idOf(assets::kMapColored), scale, drawColoredMap(raster));
        writer.write(idOf(assets::kMapBlank), scale, drawBlankMap(scale));
        for (int i = 0; i < quiz::kPrefectureCount; ++i) {
            writer.write(idOf(assets::pieceId(i)), scale, drawPiece(raster, i));
        }
    }
}

} // namespace

void drawAllPictures(const QString& dataDir, const QString& fontFamily,
                     const std::vector<int>& appIconSizes, PictureWriter& writer) {
    const QDir data(dataDir);
    drawMaps(data, writer);
    const auto land = assets::readRings(data.filePath("globe.txt"));
    const auto islands = assets::readRings(data.filePath("icon.txt"));
    for (int scale : kScales) {
        writer.write(idOf(assets::kCoin), scale, drawCoin(scale, fontFamily));
        writer.write(idOf(assets::kTitleBanner), scale, drawBanner(scale, fontFamily));
        for (std::size_t i = 0; i < kBallBodies.size(); ++i) {
            writer.write(idOf(assets::ballId(static_cast<int>(i))), scale,
                         drawBall(QColor(kBallBodies[i]), scale));
        }
        writer.write(idOf(assets::kGlobe), scale, drawGlobe(land, scale));
        writer.write(idOf(assets::kIconMain), scale, drawMainIcon(islands, scale));
        writer.write(idOf(assets::kIconTitle), scale, drawTitleIcon(scale, fontFamily));
    }
    writer.writeOther("contact_sheet.png", drawContactSheet(writer.written(), fontFamily));
    const auto appIslands = assets::readRings(data.filePath("app_icon.txt"));
    for (int size : appIconSizes) {
        writer.writeOther(QString("app_icon_%1.png").arg(size), drawAppIcon(appIslands, size));
    }
    // Kept apart, the pictures of the scale a screen does not use are never read, nor paged in.
    for (int scale : kScales) {
        const QString name = scale == 1 ? "pictures.qrc" : QString("pictures@%1x.qrc").arg(scale);
        writer.writeResourceList(name, "/pictures", scale);
    }
}

} // namespace generator
