/*
 * Maps each picture id to a function that draws that picture at a device pixel ratio. The table is
 * built on the first pictureById call and kept for the rest of the process. Maps and pieces go
 * through one shared MainWindowPictures, while the coin, the title pictures, the balls and the
 * icons come from their own asset functions. picture calls pictureById with the application's
 * ratio.
 */
#include "tests/support/pictures_by_id.h"

#include "assets/asset_ids.h"
#include "assets/drawing/coin_picture.h"
#include "assets/drawn_pictures.h"
#include "assets/main_window_pictures.h"

#include <QGuiApplication>

#include <functional>
#include <map>
#include <string>

namespace test {
namespace {

using Drawing = std::function<QImage(qreal ratio)>;

// The main window's maps and pieces, drawn again whenever they are asked at another ratio, as
// one window's are.
assets::MainWindowPictures& mainWindowPictures() {
    // One instance serves every map and piece drawing; it is created on first use.
    static assets::MainWindowPictures pictures;
    return pictures;
}

// A window icon as the window system gets it for a window of the ratio.
QImage iconAt(const QIcon& icon, qreal ratio) {
    // The icon is asked for at 32 by 32 logical pixels, for the given ratio.
    return icon.pixmap(QSize(32, 32), ratio).toImage();
}

std::map<std::string, Drawing, std::less<>> drawingsById() {
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Drawing, std::less<>> drawings = {
        {std::string(assets::kMapColored),
         [](qreal ratio) { return mainWindowPictures().coloredMap(ratio).toImage(); }},
        {std::string(assets::kMapBlank),
         [](qreal ratio) { return mainWindowPictures().blankMap(ratio).toImage(); }},
        {std::string(assets::kCoin),
         [](qreal ratio) { return assets::coinPicture(drawing::kCoinSlotSize * ratio, ratio); }},
        {std::string(assets::kTitleBanner),
         [](qreal ratio) { return assets::bannerPicture(ratio).toImage(); }},
        {std::string(assets::kGlobe),
         [](qreal ratio) { return assets::globePicture(ratio).toImage(); }},
        {std::string(assets::kIconMain),
         [](qreal ratio) { return iconAt(assets::mainIcon(), ratio); }},
        {std::string(assets::kIconTitle),
         [](qreal ratio) { return iconAt(assets::titleIcon(), ratio); }},
    };
    // Piece and ball ids are added in loops, and each lambda captures its index by value so that
    // it draws its own picture.
    for (int i = 0; i < assets::kPieceCount; ++i)
        drawings[assets::pieceId(i)] = [i](qreal ratio) {
            return mainWindowPictures().piece(i, ratio);
        };
    for (int i = 0; i < assets::kBallCount; ++i)
        drawings[assets::ballId(i)] = [i](qreal ratio) {
            return assets::ballPicture(i, ratio).toImage();
        };
    return drawings;
}

} // namespace

QImage pictureById(std::string_view id, qreal ratio) {
    // The table is built once, on the first call, and reused after that.
    static const auto drawings = drawingsById();
    const auto found = drawings.find(id);
    return found != drawings.end() ? found->second(ratio) : QImage();
}

QPixmap picture(std::string_view id) {
    return QPixmap::fromImage(pictureById(id, qGuiApp->devicePixelRatio()));
}

} // namespace test
