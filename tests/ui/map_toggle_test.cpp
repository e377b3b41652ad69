/*
 * Checks the two map buttons of the main window. Command3 puts Picture2's picture on the form and
 * Command2 puts Picture1's, while both boxes stay hidden. Switching in the middle of a drag must
 * leave the game as it was. The blank map must show placed pieces black on white, with the window
 * colour beyond it.
 */
#include "tests/ui/game_window.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class MapToggle : public testing::Test {
protected:
    // A window colour that is not white, so that the blank map and the window tell apart.
    static void SetUpTestSuite() {
        // Runs once before the suite's first window is made, so every test's window gets this
        // palette, and windowColour reads the same value back.
        QPalette colours = QApplication::palette();
        colours.setColor(QPalette::Base, QColor(240, 224, 208));
        QApplication::setPalette(colours);
    }

    void click(QWidget& button) { game.pointer().click(button); }
    QColor windowColour() const { return QApplication::palette().color(QPalette::Base); }

    test::GameWindow game;
    // Bound after game, which is declared first and so is built first.
    ui::Form1& form = game.form();
};

TEST_F(MapToggle, ButtonsGiveTheWindowTheHiddenBoxesPictures) {
    const QImage blank = form.Picture1().picture().toImage();
    const QImage colored = form.Picture2().picture().toImage();
    // If the two pictures were the same, every check below would pass whichever picture a button
    // gave.
    ASSERT_NE(blank, colored);
    const struct {
        QWidget* button;
        QImage shown;
    } clicks[] = {{&form.Command3(), colored},
                  {&form.Command2(), blank},
                  {&form.Command2(), blank},
                  {&form.Command3(), colored}};
    // Each switch is made both ways, and Command2 is clicked twice in a row, so a second click
    // must keep the blank picture rather than toggle it.
    for (const auto& step : clicks) {
        click(*step.button);
        EXPECT_EQ(form.picture().toImage(), step.shown);
    }
    EXPECT_TRUE(form.Picture1().isHidden());
    EXPECT_TRUE(form.Picture2().isHidden());
}

TEST_F(MapToggle, SwitchingDuringADragLeavesTheGameAsItWas) {
    game.start();
    ASSERT_TRUE(game.dropCurrentPiece());
    game.moveTo(4506, 3003);
    game.tick(1);
    const std::int16_t current = game.state().currentPiece;
    const float left = game.currentPiece().left();
    const float top = game.currentPiece().top();
    const QString name = form.Label1().text();
    const QString count = form.Label2().text();
    const QPoint namePlace = form.Label1().pos();

    click(form.Command2());
    click(form.Command3());

    EXPECT_EQ(game.state().currentPiece, current);
    EXPECT_EQ(game.currentPiece().left(), left);
    EXPECT_EQ(game.currentPiece().top(), top);
    EXPECT_EQ(form.Label1().text(), name);
    EXPECT_EQ(form.Label1().pos(), namePlace);
    EXPECT_EQ(form.Label2().text(), count);
    // tick(1) brought the clock to one second, and the clicks must neither add to it nor stop
    // Timer1.
    EXPECT_EQ(game.state().elapsedSeconds, 1);
    EXPECT_TRUE(form.Timer1().isEnabled());
}

TEST_F(MapToggle, BlankMapShowsPlacedPiecesOnWhiteAndTheWindowColourBeyondIt) {
    game.start();
    const std::int16_t placed = game.state().currentPiece;
    ASSERT_TRUE(game.dropCurrentPiece());
    click(form.Command2());
    game.moveTo(9450, 9000); // carry the next piece off into a corner

    const QImage shot = form.grab().toImage();
    const platform::Image& piece = form.Image1(placed);
    const QImage& silhouette = piece.picture();
    int opaque = 0;
    int black = 0;
    for (int y = 0; y < silhouette.height(); ++y)
        for (int x = 0; x < silhouette.width(); ++x)
            if (qAlpha(silhouette.pixel(x, y)) == 255) {
                ++opaque;
                // The bool adds 1 only where the screen is black under an opaque pixel of the
                // piece, so black equals opaque only if all of them are black.
                black += shot.pixelColor(piece.pos() + QPoint(x, y)) == Qt::black;
            }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(black, opaque);

    // (336, 337) is still white map, while one column to its right and one row below it already
    // show the window colour, as do points farther out.
    EXPECT_EQ(shot.pixelColor(336, 337), QColor(Qt::white));
    for (const QPoint at : {QPoint(337, 100), QPoint(100, 338), QPoint(500, 300), QPoint(300, 600)})
        EXPECT_EQ(shot.pixelColor(at), windowColour()) << at.x() << "," << at.y();
}

} // namespace
