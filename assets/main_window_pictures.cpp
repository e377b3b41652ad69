// The main window's pictures: the maps, the pieces and the coin, drawn at run time for the pixel
// ratio they are shown at, so that nothing of them is scaled and a placed piece is the very
// pixels of its prefecture on the map.
#include "assets/asset_table.h"
#include "assets/drawing/coin_picture.h"
#include "assets/drawing/map_pictures.h"
#include "assets/drawing/vector_art.h"
#include "assets/drawn_pictures.h"

#include <array>
#include <optional>

namespace assets {
namespace {

// What is drawn for the ratio last asked. A window moved to a screen of another ratio asks
// again, and gets everything drawn afresh for that one. The raster is drawn when first needed,
// the pieces cut from it when first asked.
struct DrawnMaps {
    qreal ratio = 0;
    std::optional<drawing::MapRaster> raster;
    platform::Picture coloredMap;
    platform::Picture blankMap;
    std::array<QImage, kPieceCount> pieces;
};

DrawnMaps& mapsFor(qreal ratio) {
    static DrawnMaps maps;
    if (maps.ratio != ratio) {
        maps = DrawnMaps();
        maps.ratio = ratio;
    }
    return maps;
}

const drawing::MapRaster& rasterOf(DrawnMaps& maps) {
    if (!maps.raster)
        maps.raster.emplace(drawing::mapOutlinesFrom(embedded(drawing::kMapOutlinesFile)),
                            maps.ratio);
    return *maps.raster;
}

} // namespace

platform::Picture mapPicture(std::string_view id, qreal ratio) {
    DrawnMaps& maps = mapsFor(ratio);
    if (id == kMapBlank) {
        if (maps.blankMap.isNull())
            maps.blankMap = platform::Picture(drawing::drawBlankMap(ratio));
        return maps.blankMap;
    }
    Q_ASSERT_X(id == kMapColored, "assets::mapPicture", "not a map");
    if (maps.coloredMap.isNull())
        maps.coloredMap = platform::Picture(drawing::drawColoredMap(rasterOf(maps)));
    return maps.coloredMap;
}

QImage piecePicture(int index, qreal ratio) {
    Q_ASSERT_X(index >= 0 && index < kPieceCount, "assets::piecePicture", "no such piece");
    if (index < 0 || index >= kPieceCount)
        return {};
    DrawnMaps& maps = mapsFor(ratio);
    QImage& piece = maps.pieces[static_cast<std::size_t>(index)];
    if (piece.isNull())
        piece = drawing::drawPiece(rasterOf(maps), index);
    return piece;
}

QImage coinPicture(QSize devicePixels, qreal ratio) {
    if (devicePixels.isEmpty())
        return {};
    static const QPainterPath text = drawing::outlineFrom(embedded(drawing::kCoinTextFile));
    return drawing::drawCoin(text, devicePixels, ratio);
}

} // namespace assets
