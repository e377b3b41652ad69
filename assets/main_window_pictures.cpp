// The main window's pictures: the maps, the pieces and the coin, drawn at run time for the pixel
// ratio they are shown at, so that nothing of them is scaled and a placed piece is the very
// pixels of its prefecture on the map.
#include "assets/asset_table.h"
#include "assets/drawing/coin_picture.h"
#include "assets/drawing/map_pictures.h"
#include "assets/drawing/vector_art.h"
#include "assets/drawn_pictures.h"

#include <array>

namespace assets {
namespace {

// What is drawn for the ratio last asked. A window moved to a screen of another ratio asks
// again, and gets everything drawn afresh for that one. The raster of prefecture indices is drawn
// once for the ratio, the coloured map and the pieces' masks are read from it, and it goes: it
// takes a byte for every device pixel of the map, the masks a bit for each pixel of their boxes.
// A piece is made from its mask each time it is asked: the item showing it keeps it.
struct DrawnMaps {
    qreal ratio = 0;
    platform::Picture coloredMap;
    platform::Picture blankMap;
    std::array<QImage, kPieceCount> masks;
};

void drawFromTheOutlines(DrawnMaps& maps) {
    const drawing::MapRaster raster(drawing::mapOutlinesFrom(embedded(drawing::kMapOutlinesFile)),
                                    maps.ratio);
    maps.coloredMap = platform::Picture(drawing::drawColoredMap(raster));
    for (int i = 0; i < kPieceCount; ++i)
        maps.masks[static_cast<std::size_t>(i)] = drawing::drawPieceMask(raster, i);
}

DrawnMaps& mapsFor(qreal ratio) {
    static DrawnMaps maps;
    if (maps.ratio != ratio) {
        maps = DrawnMaps();
        maps.ratio = ratio;
        drawFromTheOutlines(maps);
    }
    return maps;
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
    return maps.coloredMap;
}

QImage piecePicture(int index, qreal ratio) {
    Q_ASSERT_X(index >= 0 && index < kPieceCount, "assets::piecePicture", "no such piece");
    if (index < 0 || index >= kPieceCount)
        return {};
    return drawing::pieceFromMask(mapsFor(ratio).masks[static_cast<std::size_t>(index)]);
}

QImage coinPicture(QSize devicePixels, qreal ratio) {
    if (devicePixels.isEmpty())
        return {};
    static const QPainterPath text = drawing::outlineFrom(embedded(drawing::kCoinTextFile));
    return drawing::drawCoin(text, devicePixels, ratio);
}

} // namespace assets
