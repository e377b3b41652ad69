#include "assets/asset_ids.h"
#include "tests/support/pictures_by_id.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(AssetTableAtTwiceScale, GivesTheSharpPictureAtTheSameLogicalSize) {
    const QPixmap map = test::picture(assets::kMapColored);
    EXPECT_EQ(map.devicePixelRatio(), 2.0);
    EXPECT_EQ(map.size(), QSize(1320, 1160));
    EXPECT_EQ(map.deviceIndependentSize(), QSizeF(660, 580));
    const QPixmap piece = test::picture(assets::pieceId(0));
    EXPECT_EQ(piece.deviceIndependentSize(), QSizeF(66, 47));
}

} // namespace

// This program runs the application at 200 % so that the table picks the 2x pictures.
int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
