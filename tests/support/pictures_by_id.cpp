#include "tests/support/pictures_by_id.h"

#include "assets/asset_ids.h"
#include "assets/asset_table.h"
#include "assets/drawing/coin_picture.h"
#include "assets/drawn_pictures.h"

#include <QGuiApplication>

namespace test {

QImage pictureById(std::string_view id, qreal ratio) {
    if (id == assets::kMapColored || id == assets::kMapBlank)
        return assets::mapPicture(id, ratio).toImage();
    if (id == assets::kCoin)
        return assets::coinPicture(drawing::kCoinSlotSize * ratio, ratio);
    if (const int piece = assets::indexInFamily(id, "piece", assets::kPieceCount); piece >= 0)
        return assets::piecePicture(piece, ratio);
    return assets::isDrawnByTheProgram(id) ? assets::drawnPicture(id, ratio) : QImage();
}

QPixmap picture(std::string_view id) {
    return QPixmap::fromImage(pictureById(id, qGuiApp->devicePixelRatio()));
}

} // namespace test
