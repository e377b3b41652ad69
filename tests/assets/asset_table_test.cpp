#include "assets/asset_table.h"
#include "assets/drawn_pictures.h"
#include "tests/assets/asset_images.h"
#include "tests/support/pictures_by_id.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using asset_test::allIds;
using asset_test::devicePixels;
using asset_test::kRatios;
using asset_test::shownPicture;

// Pictures that are shown over other things have a transparent part; the rest are opaque.
const std::set<std::string> kOpaque = {"map_colored", "map_blank", "title_banner", "globe",
                                       "icon_main"};

struct Alpha {
    int clear = 0;
    int partial = 0;
};

Alpha alphaOf(const QImage& image) {
    Alpha counted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            counted.clear += alpha == 0;
            counted.partial += alpha != 0 && alpha != 255;
        }
    }
    return counted;
}

TEST(AssetTable, EveryIdGivesItsPictureAtItsSize) {
    for (const auto& [id, size] : allIds()) {
        const QPixmap pixmap = test::picture(id);
        EXPECT_EQ(pixmap.size(), size) << id;
        EXPECT_EQ(pixmap.devicePixelRatio(), 1.0) << id;
    }
}

// Drawn for the ratio, not scaled from another: as many pixels as the ratio asks, and
// transparency still all or nothing.
TEST(DrawnPictures, HaveThePixelsOfTheirRatioAndAllOrNothingEdges) {
    for (const auto& [id, size] : allIds()) {
        if (!assets::isDrawnByTheProgram(id))
            continue;
        for (const qreal ratio : kRatios) {
            const QImage image = assets::drawnPicture(id, ratio);
            EXPECT_EQ(image.size(), devicePixels(size, ratio)) << id << " at " << ratio;
            EXPECT_EQ(image.devicePixelRatio(), ratio) << id;
            const Alpha alpha = alphaOf(image.convertToFormat(QImage::Format_ARGB32));
            EXPECT_EQ(alpha.partial, 0) << id << " at " << ratio;
            EXPECT_EQ(alpha.clear == 0, kOpaque.count(id) == 1) << id << " at " << ratio;
        }
    }
}

// A window icon is 32 logical pixels: the window system gets it drawn at the size it asks for.
TEST(DrawnPictures, IconsAreDrawnAtTheSizeTheRatioNeeds) {
    for (const std::string_view id : {assets::kIconMain, assets::kIconTitle}) {
        const QIcon icon = assets::icon(id);
        for (const qreal ratio : kRatios) {
            const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
            EXPECT_EQ(pixmap.size(), devicePixels({32, 32}, ratio)) << id << " at " << ratio;
            EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                      assets::drawnPicture(id, ratio).convertToFormat(QImage::Format_ARGB32))
                << id << " at " << ratio;
        }
    }
}

TEST(AssetTable, IdsOfPiecesAndBallsHaveTwoDigits) {
    EXPECT_EQ(assets::pieceId(0), "piece_00");
    EXPECT_EQ(assets::pieceId(46), "piece_46");
    EXPECT_EQ(assets::ballId(10), "ball_10");
}

TEST(AssetPictures, TwiceSizeVersionsHaveTwiceThePixels) {
    for (const auto& [id, size] : allIds()) {
        EXPECT_EQ(shownPicture(id, 2).size(), size * 2) << id;
    }
}

TEST(AssetPictures, TransparencyIsAllOrNothingAndOnlyWhereAllowed) {
    for (const auto& [id, size] : allIds()) {
        for (int scale : {1, 2}) {
            const Alpha alpha = alphaOf(shownPicture(id, scale));
            EXPECT_EQ(alpha.partial, 0) << id << " x" << scale;
            if (kOpaque.count(id)) {
                EXPECT_EQ(alpha.clear, 0) << id << " x" << scale;
            } else {
                EXPECT_GT(alpha.clear, 0) << id << " x" << scale;
            }
        }
    }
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
