#include "assets/generator/all_pictures.h"

#include "assets/asset_ids.h"
#include "assets/data_file.h"
#include "assets/drawing/ball_picture.h"
#include "assets/drawing/globe_picture.h"
#include "assets/drawing/icon_pictures.h"
#include "assets/drawing/vector_art.h"
#include "assets/generator/app_icon_picture.h"
#include "assets/generator/coin_picture.h"
#include "assets/generator/contact_sheet.h"
#include "assets/generator/map_pictures.h"
#include "assets/generator/map_raster.h"
#include "quiz/prefecture_table.h"

#include <QDir>

#include <array>
#include <stdexcept>

namespace generator {
namespace {

constexpr std::array<int, 2> kScales = {1, 2};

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

// What the program draws its own pictures from, for the pixel ratio of its screen.
struct VectorArt {
    drawing::BannerText banner;
    QPainterPath titleGlyph;
    std::vector<QPolygonF> globeLand;
    std::vector<QPolygonF> iconIslands;
};

void writeVectorArt(const VectorArt& art, PictureWriter& writer) {
    writer.writeEmbeddedData(drawing::kBannerTextFile, drawing::toBytes(art.banner));
    writer.writeEmbeddedData(drawing::kTitleGlyphFile, drawing::toBytes(art.titleGlyph));
    writer.writeEmbeddedData(drawing::kGlobeLandFile, drawing::toBytes(art.globeLand));
    writer.writeEmbeddedData(drawing::kIconIslandsFile, drawing::toBytes(art.iconIslands));
}

// The pictures the program draws at its screen's pixel ratio, drawn here at 1x and 2x for review,
// from the same vectors the program embeds.
void drawTitlePictures(const VectorArt& art, PictureWriter& writer) {
    for (int scale : kScales) {
        writer.writeDrawnByTheProgram(idOf(assets::kTitleBanner), scale,
                                      drawing::drawBanner(art.banner, scale));
        for (int i = 0; i < assets::kBallCount; ++i) {
            writer.writeDrawnByTheProgram(
                idOf(assets::ballId(i)), scale,
                drawing::drawBall(QColor(drawing::kBallBodies[i]), scale));
        }
        writer.writeDrawnByTheProgram(idOf(assets::kGlobe), scale,
                                      drawing::drawGlobe(art.globeLand, scale));
        const int iconSize = drawing::kIconDesignSize * scale;
        writer.writeDrawnByTheProgram(idOf(assets::kIconMain), scale,
                                      drawing::drawMainIcon(art.iconIslands, iconSize));
        writer.writeDrawnByTheProgram(idOf(assets::kIconTitle), scale,
                                      drawing::drawTitleIcon(art.titleGlyph, iconSize));
    }
}

} // namespace

void drawAllPictures(const QString& dataDir, const QString& fontFamily,
                     const std::vector<int>& appIconSizes, PictureWriter& writer) {
    const QDir data(dataDir);
    drawMaps(data, writer);
    for (int scale : kScales) {
        writer.write(idOf(assets::kCoin), scale, drawCoin(scale, fontFamily));
    }
    const VectorArt art = {drawing::bannerTextIn(fontFamily), drawing::titleGlyphIn(fontFamily),
                           assets::readRings(data.filePath("globe.txt")),
                           assets::readRings(data.filePath("icon.txt"))};
    writeVectorArt(art, writer);
    drawTitlePictures(art, writer);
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
