#include "assets/asset_ids.h"
#include "assets/drawn_pictures.h"
#include "tests/ui/seven_ratios.h"
#include "ui/cright.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

// The title window on screens of every pixel ratio from 1 to 3: its pictures are drawn for the
// ratio of the screen it is on, pixel for pixel, and drawn again when it moves to a screen of
// another ratio. The offscreen platform is given one screen for each ratio, in this order.
namespace {

using test::kRatios;

QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSize devicePixels(QSize logical, qreal ratio) {
    return {static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}

class TitleAtRatio : public testing::TestWithParam<int> {
protected:
    // Opened at its place on the first screen, then moved to the same place on the screen of
    // the ratio.
    void SetUp() override {
        title = new ui::Cright([this] { return &mainWindow; });
        // The test steps the animation itself.
        title->Timer1().setEnabled(false);
        title->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
        ASSERT_EQ(test::moveToScreen(*title, GetParam()), ratio());
    }
    void TearDown() override { delete title.data(); }

    qreal ratio() const { return kRatios[GetParam()]; }

    QWidget mainWindow;
    QPointer<ui::Cright> title;
};

TEST_P(TitleAtRatio, BannerIsDrawnForTheScreensRatioAndShownUnresampled) {
    const QImage banner = comparable(title->Picture7().picture().toImage());
    EXPECT_EQ(banner.size(), devicePixels({425, 225}, ratio()));
    EXPECT_EQ(banner, comparable(assets::drawnPicture(assets::kTitleBanner, ratio())));

    // Above the ball boxes (48 pixels down) the window shows the banner's own pixels.
    const QImage shown = comparable(title->grab().toImage());
    const QRect headline(0, 0, banner.width(), static_cast<int>(48 * ratio()));
    EXPECT_EQ(shown.copy(headline), banner.copy(headline));
}

TEST_P(TitleAtRatio, BallIsDrawnForTheScreensRatioWithAllOrNothingEdges) {
    emit title->Timer1().tick();
    const QImage ball = comparable(title->Picture8(0).picture().toImage());
    ASSERT_EQ(ball.size(), devicePixels({64, 63}, ratio()));
    EXPECT_EQ(ball, comparable(assets::drawnPicture(assets::ballId(0), ratio())));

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
TEST_P(TitleAtRatio, PicturesAreDrawnAgainWhenTheWindowMovesToAnotherRatio) {
    EXPECT_EQ(title->Picture7().picture().toImage().size(), devicePixels({425, 225}, ratio()));
    const int next = (GetParam() + 1) % test::kRatioCount;
    const qreal nextRatio = kRatios[next];
    ASSERT_EQ(test::moveToScreen(*title, next), nextRatio);
    EXPECT_EQ(title->Picture7().picture().toImage().size(), devicePixels({425, 225}, nextRatio));
    EXPECT_EQ(title->Picture8(11).picture().toImage().size(), devicePixels({64, 64}, nextRatio));
}

INSTANTIATE_TEST_SUITE_P(EveryRatio, TitleAtRatio, testing::Range(0, test::kRatioCount),
                         test::ratioName);

} // namespace

int main(int argc, char** argv) {
    test::runOnScreensOfSevenRatios(argc, argv);
}
