#include "tests/ui/game_window.h"
#include "tests/ui/seven_ratios.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The main window on screens of every pixel ratio from 1 to 3, the offscreen platform giving one
// screen for each ratio, in this order. The map is drawn for the ratio pixel for pixel, and every
// placed piece covers its prefecture on it exactly: no map colour beside a piece, no piece over
// the white between prefectures or the sea, no colour that is neither.
namespace {

using test::kRatios;

class BoardAtRatio : public testing::TestWithParam<int> {
protected:
    qreal ratio() const { return kRatios[GetParam()]; }

    // The map's pixels that nothing but placed pieces lies over: all but the labels, the
    // buttons and the held piece, with a device pixel to spare around each. The map is wider
    // than the window.
    QRegion openMap(const QImage& shown) const {
        ui::Form1& form = game.form();
        QRegion open(QRect(QPoint(0, 0), form.picture().toImage().size()) & shown.rect());
        for (const QWidget* button : {&form.Command1(), &form.Command2(), &form.Command3()})
            open -= QRectF(QRectF(button->geometry()).topLeft() * ratio(),
                           QSizeF(button->size()) * ratio())
                        .toAlignedRect()
                        .adjusted(-1, -1, 1, 1);
        for (const platform::Item* item : form.items())
            if (item == &game.currentPiece() || !qobject_cast<const platform::Image*>(item))
                open -= item->deviceRect(ratio()).adjusted(-1, -1, 1, 1);
        return open;
    }

    // The map with every placed piece drawn over it; counts the black pixels of pieces that do
    // not lie on their prefecture's own colour.
    QImage mapWithPlacedPieces(int& spilled) const {
        ui::Form1& form = game.form();
        QImage drawn = form.picture().toImage().convertToFormat(QImage::Format_RGB32);
        drawn.setDevicePixelRatio(1);
        for (std::int16_t i = 0; i < quiz::kPrefectureCount; ++i) {
            const platform::Image& piece = form.Image1(i);
            if (!piece.isShown() || piece.isClickable())
                continue;
            const QImage& picture = piece.picture();
            const QPoint corner = piece.deviceRect(ratio()).topLeft();
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) == 255) {
                        QRgb& under =
                            reinterpret_cast<QRgb*>(drawn.scanLine(corner.y() + y))[corner.x() + x];
                        spilled += under != (0xff000000 | quiz::kPrefectures[i].fill);
                        under = 0xff000000;
                    }
        }
        return drawn;
    }

    mutable test::GameWindow game;
};

// A game played to 46 pieces, each dropped on its own place, the first before the window moves
// to the screen of the ratio. Where no piece lies the map shows, and only the last prefecture,
// whose piece is still held, shows its colour.
TEST_P(BoardAtRatio, PlacedPiecesCoverTheirPrefecturesExactly) {
    ui::Form1& form = game.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    game.start();
    ASSERT_TRUE(game.dropCurrentPiece());
    ASSERT_EQ(test::moveToScreen(form, QGuiApplication::screens().at(GetParam())), ratio());
    for (int placed = 1; placed < quiz::kPrefectureCount - 1; ++placed)
        ASSERT_TRUE(game.dropCurrentPiece()) << placed;
    const std::int16_t last = game.state().currentPiece;
    const QRect lastBox = form.Image1(last).deviceRect(ratio()).translated(
        QPoint(platform::twipsToDevicePixels(game.state().targetLeft[last], ratio()),
               platform::twipsToDevicePixels(game.state().targetTop[last], ratio())) -
        form.Image1(last).deviceRect(ratio()).topLeft());

    int spilled = 0;
    const QImage expected = mapWithPlacedPieces(spilled);
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb lastColour = 0xff000000 | quiz::kPrefectures[last].fill;
    int uncovered = 0;
    int unlike = 0;
    for (const QRect& rect : openMap(shown)) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb seen = shown.pixel(x, y);
                const bool mapOrPiece = seen == 0xffffffff || seen == 0xff000000 ||
                                        (seen == lastColour && lastBox.contains(x, y));
                uncovered += !mapOrPiece;
                unlike += seen != expected.pixel(x, y);
            }
        }
    }
    EXPECT_EQ(uncovered, 0) << "pixels of map colour, or blended, beside the pieces";
    EXPECT_EQ(spilled, 0) << "pixels of piece outside their prefectures";
    EXPECT_EQ(unlike, 0) << "pixels unlike the map with the pieces over it";
}

TEST_P(BoardAtRatio, PicturesAreDrawnForTheScreensRatio) {
    ui::Form1& form = game.form();
    game.random().ask(40);
    game.start();
    ASSERT_EQ(test::moveToScreen(form, QGuiApplication::screens().at(GetParam())), ratio());
    const auto devicePixels = [this](int twips) {
        return platform::twipsToDevicePixels(twips, ratio());
    };
    const quiz::PrefectureRow& hokkaido = quiz::kPrefectures[40];
    EXPECT_EQ(form.Image1(40).picture().size(),
              QSize(devicePixels(hokkaido.left + hokkaido.width) - devicePixels(hokkaido.left),
                    devicePixels(hokkaido.top + hokkaido.height) - devicePixels(hokkaido.top)));
    EXPECT_EQ(form.Image2(0).picture().size(), form.Image2(0).deviceRect(ratio()).size());
    EXPECT_EQ(form.picture().toImage().size(),
              QSize(std::lround(660 * ratio()), std::lround(580 * ratio())));
}

INSTANTIATE_TEST_SUITE_P(EveryRatio, BoardAtRatio, testing::Range(0, test::kRatioCount),
                         test::ratioName);

} // namespace

int main(int argc, char** argv) {
    test::runOnScreensOfSevenRatios(argc, argv);
}
