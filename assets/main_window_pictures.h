#pragma once

#include "platform/picture.h"
#include "quiz/prefecture_table.h"

#include <QImage>
#include <QSize>

#include <array>

// The main window's pictures: the maps, the pieces and the coin, drawn at run time for the pixel
// ratio they are shown at, so that nothing of them is scaled and a placed piece is the very
// pixels of its prefecture on the map.
namespace assets {

// The maps and the pieces, drawn for the ratio last asked. A window moved to a screen of another
// ratio asks again, and gets everything drawn afresh for that one. The raster of prefecture
// indices is drawn once for the ratio, the coloured map and the pieces' masks are read from it,
// and it goes: it takes a byte for every device pixel of the map, the masks a bit for each pixel
// of their boxes. A piece is made from its mask each time it is asked: the item showing it keeps
// it. On the GUI thread.
class MainWindowPictures {
public:
    // Nothing drawn yet: everything is drawn when first asked.
    MainWindowPictures() = default;
    // The coloured map and the pieces' masks drawn for `ratio` now, ahead of the window.
    explicit MainWindowPictures(qreal ratio);

    // The coloured map: one pixel of the image for each device pixel, an image of at most 256
    // colours (Format_Indexed8) with that device pixel ratio. Its logical size is 660 x 580, its
    // pixel size round(logical size * ratio). Asked again at the same ratio, the same picture.
    platform::Picture coloredMap(qreal ratio);
    // The blank map, the same way: 337 x 338 logical pixels of white, drawn when first asked.
    platform::Picture blankMap(qreal ratio);

    // Piece `index` (0..46): opaque black where its prefecture lies in its box, transparent
    // elsewhere (Format_Alpha8, which QPainter draws as black of that coverage, device pixel ratio
    // `ratio`), cut from the same raster of prefecture indices as the coloured map at that ratio.
    // Its box in device pixels runs from twipsToDevicePixels(left, ratio) to
    // twipsToDevicePixels(left + width, ratio) (and the same for top/height) of
    // quiz::kPrefectures[index], so that drawn with its top-left there it covers its prefecture on
    // the coloured map pixel for pixel.
    QImage piece(int index, qreal ratio);

private:
    void drawFor(qreal ratio);

    qreal ratio_ = 0; // the ratio everything was drawn for, 0 until then
    platform::Picture coloredMap_;
    platform::Picture blankMap_;
    std::array<QImage, quiz::kPrefectureCount> masks_;
};

// The coin drawn to fill a size in device pixels (a coin slot, assets::kCoinSlotWidth x
// kCoinSlotHeight twips, is 32 x 30 at 1x and 48 x 45 at 1.5), with that device pixel ratio,
// transparent outside its disc; as sharp at every ratio as at 1x, never scaled from another size.
QImage coinPicture(QSize devicePixels, qreal ratio);

} // namespace assets
