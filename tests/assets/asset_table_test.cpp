#include "assets/asset_table.h"
#include "tests/assets/asset_images.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using asset_test::allIds;
using asset_test::embedded;

// Pictures that are shown over other things have a transparent part; the rest are opaque.
const std::set<std::string> kOpaque = {"map_colored", "map_blank", "title_banner", "globe",
                                       "icon_main"};

TEST(AssetTable, EveryIdGivesItsPictureAtItsSize) {
    for (const auto& [id, size] : allIds()) {
        const QPixmap pixmap = assets::picture(id);
        EXPECT_EQ(pixmap.size(), size) << id;
        EXPECT_EQ(pixmap.devicePixelRatio(), 1.0) << id;
        EXPECT_FALSE(assets::icon(id).isNull()) << id;
    }
}

TEST(AssetTable, RepeatedCallsShareOnePixmap) {
    EXPECT_EQ(assets::picture(assets::kCoin).cacheKey(), assets::picture("coin").cacheKey());
    EXPECT_EQ(assets::picture(assets::pieceId(7)).cacheKey(),
              assets::picture("piece_07").cacheKey());
}

TEST(AssetTable, IdsOfPiecesAndBallsHaveTwoDigits) {
    EXPECT_EQ(assets::pieceId(0), "piece_00");
    EXPECT_EQ(assets::pieceId(46), "piece_46");
    EXPECT_EQ(assets::ballId(10), "ball_10");
}

TEST(AssetPictures, TwiceSizeVersionsHaveTwiceThePixels) {
    for (const auto& [id, size] : allIds()) {
        EXPECT_EQ(embedded(id, 2).size(), size * 2) << id;
    }
}

TEST(AssetPictures, TransparencyIsAllOrNothingAndOnlyWhereAllowed) {
    for (const auto& [id, size] : allIds()) {
        for (int scale : {1, 2}) {
            const QImage image = embedded(id, scale);
            int clear = 0, partial = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    clear += alpha == 0;
                    partial += alpha != 0 && alpha != 255;
                }
            }
            EXPECT_EQ(partial, 0) << id << " x" << scale;
            if (kOpaque.count(id)) {
                EXPECT_EQ(clear, 0) << id << " x" << scale;
            } else {
                EXPECT_GT(clear, 0) << id << " x" << scale;
            }
        }
    }
}

TEST(AssetPictures, BlankMapIsWhite) {
    const QImage blank = embedded(std::string(assets::kMapBlank), 1);
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            ASSERT_EQ(blank.pixel(x, y), 0xffffffff) << x << "," << y;
        }
    }
}

} // namespace
