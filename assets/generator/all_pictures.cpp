/*
 * Builds every picture the program ships or draws at run time. drawAllPictures first reads the
 * derived outline files and takes the text outlines from the font, collecting them in VectorArt.
 * It then writes those vectors as the embedded files the program draws from. Next it draws each
 * picture at 1x and 2x through the same drawing functions for review, and puts the results on a
 * contact sheet. The application icons and the resource list come last. Every file goes through
 * the one PictureWriter, so the order of the calls in drawAllPictures is the order of the writes.
 */
#include "assets/generator/all_pictures.h"

#include "assets/asset_ids.h"
#include "assets/data_file.h"
#include "assets/drawing/ball_picture.h"
#include "assets/drawing/coin_picture.h"
#include "assets/drawing/globe_picture.h"
#include "assets/drawing/icon_pictures.h"
#include "assets/drawing/map_pictures.h"
#include "assets/drawing/vector_art.h"
#include "assets/generator/app_icon_picture.h"
#include "assets/generator/contact_sheet.h"
#include "quiz/prefecture_table.h"

#include <QDir>

#include <array>
#include <stdexcept>

namespace generator {
namespace {

constexpr std::array<int, 2> kScales = {1, 2};

// Builds the QString from the view's pointer and length, so the id needs no terminating zero.
QString idOf(std::string_view id) {
    return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

drawing::MapOutlines readMapOutlines(const QDir& data) {
    auto lake = assets::readRings(data.filePath("lake.txt"));
    // The lake must be exactly one ring, as MapOutlines holds a single polygon; any other count
    // stops the build with an exception.
    if (lake.size() != 1) {
        throw std::runtime_error("lake.txt must hold one ring");
    }
    // The one lake ring is moved into the outlines rather than copied.
    return {assets::readIndexedRings(data.filePath("prefectures.txt")), std::move(lake.front())};
}

// What the program draws its own pictures from, for the pixel ratio of its screen.
struct VectorArt {
    drawing::MapOutlines map;
    QPainterPath coinText;
    drawing::BannerText banner;
    QPainterPath titleGlyph;
    std::vector<QPolygonF> globeLand;
    std::vector<QPolygonF> iconIslands;
};

void writeVectorArt(const VectorArt& art, PictureWriter& writer) {
    // Each file name is the one the program's reader opens (drawing::k...File), and each toBytes
    // overload matches that reader, so a name paired with the wrong overload would read back as
    // empty outlines.
    writer.writeEmbeddedData(drawing::kMapOutlinesFile, drawing::toBytes(art.map));
    writer.writeEmbeddedData(drawing::kCoinTextFile, drawing::toBytes(art.coinText));
    writer.writeEmbeddedData(drawing::kBannerTextFile, drawing::toBytes(art.banner));
    writer.writeEmbeddedData(drawing::kTitleGlyphFile, drawing::toBytes(art.titleGlyph));
    writer.writeEmbeddedData(drawing::kGlobeLandFile, drawing::toBytes(art.globeLand));
    writer.writeEmbeddedData(drawing::kIconIslandsFile, drawing::toBytes(art.iconIslands));
}

// The main window's pictures at a scale: the maps and the pieces, from one raster, and the coin
// at the size of its slot.
void drawMainWindowPictures(const VectorArt& art, int scale, PictureWriter& writer) {
    // The scale doubles as the raster's pixel ratio. The coloured map and every piece are cut from
    // this one raster, so they line up pixel for pixel.
    const drawing::MapRaster raster(art.map, scale);
    writer.write(idOf(assets::kMapColored), scale, drawing::drawColoredMap(raster));
    // The blank map needs only the scale, not the raster.
    writer.write(idOf(assets::kMapBlank), scale, drawing::drawBlankMap(scale));
    for (int i = 0; i < quiz::kPrefectureCount; ++i) {
        writer.write(idOf(assets::pieceId(i)), scale, drawing::drawPiece(raster, i));
    }
    writer.write(idOf(assets::kCoin), scale,
                 drawing::drawCoin(art.coinText, drawing::kCoinSlotSize * scale, scale));
}

void drawTitlePictures(const VectorArt& art, int scale, PictureWriter& writer) {
    writer.write(idOf(assets::kTitleBanner), scale, drawing::drawBanner(art.banner, scale));
    for (int i = 0; i < assets::kBallCount; ++i) {
        writer.write(idOf(assets::ballId(i)), scale,
                     drawing::drawBall(QColor(drawing::kBallBodies[i]), scale));
    }
    writer.write(idOf(assets::kGlobe), scale, drawing::drawGlobe(art.globeLand, scale));
    // Both icons share one design size times the scale, e.g. twice the design size at 2x.
    const int iconSize = drawing::kIconDesignSize * scale;
    writer.write(idOf(assets::kIconMain), scale, drawing::drawMainIcon(art.iconIslands, iconSize));
    writer.write(idOf(assets::kIconTitle), scale, drawing::drawTitleIcon(art.titleGlyph, iconSize));
}

} // namespace

void drawAllPictures(const QString& dataDir, const QString& fontFamily,
                     const std::vector<int>& appIconSizes, PictureWriter& writer) {
    const QDir data(dataDir);
    // Brace order must follow VectorArt's fields: map, coin text, banner, title glyph, globe, icon
    // islands.
    const VectorArt art = {readMapOutlines(data),
                           drawing::coinTextIn(fontFamily),
                           drawing::bannerTextIn(fontFamily),
                           drawing::titleGlyphIn(fontFamily),
                           assets::readRings(data.filePath("globe.txt")),
                           assets::readRings(data.filePath("icon.txt"))};
    // The vectors are written before any picture, and the pictures are drawn from this same
    // VectorArt.
    writeVectorArt(art, writer);
    // The program draws every picture at its screen's pixel ratio; here they are drawn at 1x and
    // 2x for review, from the same vectors the program embeds.
    for (int scale : kScales) {
        drawMainWindowPictures(art, scale, writer);
        drawTitlePictures(art, scale, writer);
    }
    // Drawn from writer.written() as it stands after both scales.
    writer.writeOther("contact_sheet.png", drawContactSheet(writer.written(), fontFamily));
    // The application icon has its own outline file, read only here and not embedded.
    const auto appIslands = assets::readRings(data.filePath("app_icon.txt"));
    for (int size : appIconSizes) {
        writer.writeOther(QString("app_icon_%1.png").arg(size), drawAppIcon(appIslands, size));
    }
    // Written after every other file.
    writer.writeResourceList("pictures.qrc", "/pictures");
}

} // namespace generator
