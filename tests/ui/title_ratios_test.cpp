#include "assets/drawn_pictures.h"
#include "tests/ui/seven_ratios.h"
#include "ui/cright.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

// The title window on a screen of one pixel ratio from 1 to 3, its primary screen, where the
// window opens: its pictures are drawn for that ratio, pixel for pixel, and drawn again when it
// moves to a screen of another ratio. The build runs this test once for each ratio, each time
// with the offscreen platform's screens listed from that ratio's on and TODOFUKEN_SCREEN_RATIO
// naming it.
namespace {

QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSize devicePixels(QSize logical, qreal ratio) {
    return {static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}

class TitleAtRatio : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio());
        title = new ui::Cright([] {});
        // The test steps the animation itself.
        title->Timer1().setEnabled(false);
        title->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
        ASSERT_EQ(title->devicePixelRatioF(), ratio());
    }
    void TearDown() override { delete title.data(); }

    static qreal ratio() { return qEnvironmentVariable("TODOFUKEN_SCREEN_RATIO").toDouble(); }

    QPointer<ui::Cright> title;
};

TEST_F(TitleAtRatio, BannerIsDrawnForTheScreensRatioAndShownUnresampled) {
    const QImage banner = comparable(title->Picture7().picture().toImage());
    EXPECT_EQ(banner.size(), devicePixels({425, 225}, ratio()));
    EXPECT_EQ(banner, comparable(assets::bannerPicture(ratio()).toImage()));

    // Above the ball boxes (48 pixels down) the window shows the banner's own pixels.
    const QImage shown = comparable(title->grab().toImage());
    const QRect headline(0, 0, banner.width(), static_cast<int>(48 * ratio()));
    EXPECT_EQ(shown.copy(headline), banner.copy(headline));
}

TEST_F(TitleAtRatio, BallIsDrawnForTheScreensRatioWithAllOrNothingEdges) {
    emit title->Timer1().tick();
    const QImage ball = comparable(title->Picture8(0).picture().toImage());
    ASSERT_EQ(ball.size(), devicePixels({64, 63}, ratio()));
    EXPECT_EQ(ball, comparable(assets::ballPicture(0, ratio()).toImage()));

    // The first ball's box lies at 0, 48 on the white ground of its box; every pixel of the
    // window there is either the ball's own or that ground.
    const QImage shown = comparable(title->grab().toImage());
    const QPoint boxCorner(0, static_cast<int>(std::lround(48 * ratio())));
    int ballPixels = 0;
    for (int y = 0; y < ball.height(); ++y) {
        for (int x = 0; x < ball.width(); ++x) {
            const QRgb expected = qAlpha(ball.pixel(x, y)) == 255 ? ball.pixel(x, y) : 0xffffffff;
            ASSERT_EQ(shown.pixel(boxCorner + QPoint(x, y)), expected) << x << "," << y;
            ballPixels += qAlpha(ball.pixel(x, y)) == 255;
        }
    }
    EXPECT_GT(ballPixels, 0.7 * ball.width() * ball.height());
}

// Moved on to the screen of the next ratio, or from 3 back to 1.
TEST_F(TitleAtRatio, PicturesAreDrawnAgainWhenTheWindowMovesToAnotherRatio) {
    EXPECT_EQ(title->Picture7().picture().toImage().size(), devicePixels({425, 225}, ratio()));
    QScreen* next = QGuiApplication::screens().at(1);
    const qreal nextRatio = next->devicePixelRatio();
    ASSERT_NE(nextRatio, ratio());
    ASSERT_EQ(test::moveToScreen(*title, next), nextRatio);
    EXPECT_EQ(title->Picture7().picture().toImage().size(), devicePixels({425, 225}, nextRatio));
    EXPECT_EQ(title->Picture8(11).picture().toImage().size(), devicePixels({64, 64}, nextRatio));
}

} // namespace

int main(int argc, char** argv) {
    test::runOnScreensOfSevenRatios(argc, argv);
}
