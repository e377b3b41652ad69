#include "tests/ui/game_window.h"

#include <gtest/gtest.h>

// The main window run at a scale of 2, as the desktop's scale factor gives it (QT_SCALE_FACTOR in
// the test's environment): it shows the pictures drawn for twice the pixels, at the layout's
// logical size.
namespace {

TEST(MainWindowAtTwiceScale, ShowsItsMapAndPiecesDrawnSharpAtTheSameLogicalSize) {
    test::GameWindow game;
    ui::Form1& form = game.form();
    ASSERT_EQ(form.devicePixelRatioF(), 2.0);

    const QImage map = form.picture().toImage();
    EXPECT_EQ(map.devicePixelRatio(), 2.0);
    EXPECT_EQ(map.size(), QSize(1320, 1160));
    EXPECT_EQ(map.deviceIndependentSize(), QSizeF(660, 580));
    const QImage& piece = form.Image1(0).picture();
    EXPECT_EQ(piece.devicePixelRatio(), 2.0);
    EXPECT_EQ(piece.deviceIndependentSize(), QSizeF(66, 47));
}

} // namespace
