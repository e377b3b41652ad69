#include "assets/asset_ids.h"
#include "assets/drawing/icon_pictures.h"
#include "assets/drawing/vector_art.h"
#include "assets/drawn_pictures.h"
#include "tests/assets/asset_images.h"
#include "tests/support/pictures_by_id.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using asset_test::allIds;
using asset_test::devicePixels;
using asset_test::kRatios;
using asset_test::pieceBox;
using asset_test::shownPicture;

// Pictures that are shown over other things have a transparent part; the rest are opaque.
const std::set<std::string> kOpaque = {"map_colored", "map_blank", "title_banner", "globe",
                                       "icon_main"};

struct Alpha {
    int clear = 0;
    int partial = 0;
};

Alpha alphaOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    Alpha counted;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            counted.clear += alpha == 0;
            counted.partial += alpha != 0 && alpha != 255;
        }
    }
    return counted;
}

// The size an id's picture has at a ratio: a piece's box has each edge on its nearest device
// pixel, any other picture is its 1x size times the ratio.
QSize sizeAt(const asset_test::SizedId& id, qreal ratio) {
    return id.piece >= 0 ? pieceBox(id.piece, ratio).size() : devicePixels(id.size, ratio);
}

// Every picture is drawn for the ratio, not scaled from another: as many pixels as the ratio
// asks, and transparency all or nothing, only in the pictures shown over other things. Ratio by
// ratio, as a window asks: the maps are drawn for one ratio at a time.
TEST(AssetPictures, EveryIdIsDrawnForEveryRatio) {
    for (const qreal ratio : kRatios) {
        for (const asset_test::SizedId& sized : allIds()) {
            const std::string& id = sized.id;
            const QImage image = test::pictureById(id, ratio);
            EXPECT_EQ(image.size(), sizeAt(sized, ratio)) << id << " at " << ratio;
            EXPECT_EQ(image.devicePixelRatio(), ratio) << id << " at " << ratio;
            const Alpha alpha = alphaOf(image);
            EXPECT_EQ(alpha.partial, 0) << id << " at " << ratio;
            EXPECT_EQ(alpha.clear == 0, kOpaque.count(id) == 1) << id << " at " << ratio;
            // Pieces are kept for the whole run: a byte a pixel, coverage alone.
            if (sized.piece >= 0) {
                EXPECT_EQ(image.format(), QImage::Format_Alpha8) << id << " at " << ratio;
            }
        }
    }
}

// A window icon is 32 logical pixels: the window system gets it drawn at the size it asks for,
// not scaled from another size.
TEST(DrawnPictures, IconsAreDrawnAtTheSizeTheRatioNeeds) {
    const auto islands = drawing::ringsFrom(assets::embedded(drawing::kIconIslandsFile));
    const auto glyph = drawing::outlineFrom(assets::embedded(drawing::kTitleGlyphFile));
    const struct {
        const char* name;
        QIcon icon;
        std::function<QImage(int size)> draw;
    } icons[] = {
        {"main", assets::mainIcon(),
         [&](int size) { return drawing::drawMainIcon(islands, size); }},
        {"title", assets::titleIcon(),
         [&](int size) { return drawing::drawTitleIcon(glyph, size); }},
    };
    for (const auto& [name, icon, draw] : icons) {
        for (const qreal ratio : kRatios) {
            const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
            const QSize size = devicePixels({32, 32}, ratio);
            EXPECT_EQ(pixmap.size(), size) << name << " at " << ratio;
            EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                      draw(size.width()).convertToFormat(QImage::Format_ARGB32))
                << name << " at " << ratio;
        }
    }
}

TEST(AssetTable, IdsOfPiecesAndBallsHaveTwoDigits) {
    EXPECT_EQ(assets::pieceId(0), "piece_00");
    EXPECT_EQ(assets::pieceId(46), "piece_46");
    EXPECT_EQ(assets::ballId(10), "ball_10");
}

TEST(AssetPictures, BlankMapIsWhite) {
    const QImage blank = shownPicture(std::string(assets::kMapBlank), 1);
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            ASSERT_EQ(blank.pixel(x, y), 0xffffffff) << x << "," << y;
        }
    }
}

} // namespace
