/*
 * Draws the main window's maps, pieces and coin at run time from embedded data. Each map and piece
 * accessor calls drawFor first. drawFor redraws the raster, the coloured map and the piece masks
 * only when the ratio differs from the last one. The blank map is drawn on first request after
 * each redraw, and a piece is rebuilt from its mask on every call.
 */
#include "assets/main_window_pictures.h"

#include "assets/drawing/coin_picture.h"
#include "assets/drawing/map_pictures.h"
#include "assets/drawing/vector_art.h"
#include "assets/drawn_pictures.h"

namespace assets {

MainWindowPictures::MainWindowPictures(qreal ratio) {
    drawFor(ratio);
}

platform::Picture MainWindowPictures::coloredMap(qreal ratio) {
    drawFor(ratio);
    return coloredMap_;
}

platform::Picture MainWindowPictures::blankMap(qreal ratio) {
    drawFor(ratio);
    if (blankMap_.isNull())
        blankMap_ = platform::Picture(drawing::drawBlankMap(ratio));
    return blankMap_;
}

QImage MainWindowPictures::piece(int index, qreal ratio) {
    Q_ASSERT_X(index >= 0 && index < quiz::kPrefectureCount, "assets::MainWindowPictures::piece",
               "no such piece");
    // Guards release builds, where the assert does nothing: an out-of-range index gives a null
    // image.
    if (index < 0 || index >= quiz::kPrefectureCount)
        return {};
    drawFor(ratio);
    return drawing::pieceFromMask(masks_[static_cast<std::size_t>(index)]);
}

void MainWindowPictures::drawFor(qreal ratio) {
    if (ratio == ratio_)
        return;
    *this = MainWindowPictures();
    ratio_ = ratio;
    // The raster is local, so it is freed when drawFor returns and only the coloured map and masks
    // are kept.
    const drawing::MapRaster raster(drawing::mapOutlinesFrom(embedded(drawing::kMapOutlinesFile)),
                                    ratio);
    coloredMap_ = platform::Picture(drawing::drawColoredMap(raster));
    for (int i = 0; i < quiz::kPrefectureCount; ++i)
        masks_[static_cast<std::size_t>(i)] = drawing::drawPieceMask(raster, i);
}

QImage coinPicture(QSize devicePixels, qreal ratio) {
    // An empty size returns a null image before the embedded outline is read.
    if (devicePixels.isEmpty())
        return {};
    // Static, so the outline is parsed once, on the first call that gets past the empty check, and
    // shared by every later call.
    static const QPainterPath text = drawing::outlineFrom(embedded(drawing::kCoinTextFile));
    return drawing::drawCoin(text, devicePixels, ratio);
}

} // namespace assets
