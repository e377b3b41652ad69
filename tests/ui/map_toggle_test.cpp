#include "assets/asset_table.h"
#include "quiz/random_source.h"
#include "quiz/sound_player.h"
#include "ui/form1.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SilentPlayer : public quiz::SoundPlayer {
public:
    void playFile(const std::string&) override {}
};

// Always asks the prefecture whose index it was given first, then any free one.
class CountingRandom : public quiz::RandomSource {
public:
    void reseedFromClock() override {}
    float next() override { return static_cast<float>((calls_++ % 47) / 47.0 + 0.001); }

private:
    int calls_ = 0;
};

QColor windowColour() {
    return QApplication::palette().color(QPalette::Base);
}

class MapToggle : public testing::Test {
protected:
    // A window colour that is not white, so that the blank map and the window tell apart.
    static void SetUpTestSuite() {
        QPalette colours = QApplication::palette();
        colours.setColor(QPalette::Base, QColor(240, 224, 208));
        QApplication::setPalette(colours);
    }

    MapToggle() : form(std::make_unique<SilentPlayer>(), std::make_unique<CountingRandom>()) {
        form.show();
    }

    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
    void moveTo(QPointF pixels) {
        QMouseEvent move(QEvent::MouseMove, pixels, form.mapToGlobal(pixels), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &move);
    }
    // Lays the current piece onto its place and drops it there.
    void placeCurrentPiece() {
        platform::Image& piece = form.Image1(form.state().currentPiece);
        const std::int16_t i = form.state().currentPiece;
        moveTo(QPointF((form.state().targetLeft[i] + piece.width() / 2) / 15,
                       (form.state().targetTop[i] + piece.height() / 2) / 15));
        click(piece);
    }

    ui::Form1 form;
};

TEST_F(MapToggle, ButtonsGiveTheWindowTheHiddenBoxesPictures) {
    const qint64 blank = form.Picture1().picture().cacheKey();
    const qint64 colored = form.Picture2().picture().cacheKey();
    click(form.Command3());
    EXPECT_EQ(form.picture().cacheKey(), colored);
    click(form.Command2());
    EXPECT_EQ(form.picture().cacheKey(), blank);
    click(form.Command2());
    EXPECT_EQ(form.picture().cacheKey(), blank);
    click(form.Command3());
    EXPECT_EQ(form.picture().cacheKey(), colored);
    EXPECT_TRUE(form.Picture1().isHidden());
    EXPECT_TRUE(form.Picture2().isHidden());
}

TEST_F(MapToggle, SwitchingDuringADragLeavesTheGameAsItWas) {
    click(form.Command1());
    placeCurrentPiece();
    moveTo(QPointF(300.4, 200.2));
    emit form.Timer1().tick();
    const std::int16_t current = form.state().currentPiece;
    const float left = form.Image1(current).left();
    const float top = form.Image1(current).top();
    const QString name = form.Label1().text();
    const QString count = form.Label2().text();
    const QPoint namePlace = form.Label1().pos();

    click(form.Command2());
    click(form.Command3());

    EXPECT_EQ(form.state().currentPiece, current);
    EXPECT_EQ(form.Image1(current).left(), left);
    EXPECT_EQ(form.Image1(current).top(), top);
    EXPECT_EQ(form.Label1().text(), name);
    EXPECT_EQ(form.Label1().pos(), namePlace);
    EXPECT_EQ(form.Label2().text(), count);
    EXPECT_EQ(form.state().elapsedSeconds, 1);
    EXPECT_TRUE(form.Timer1().isEnabled());
}

TEST_F(MapToggle, BlankMapShowsPlacedPiecesOnWhiteAndTheWindowColourBeyondIt) {
    click(form.Command1());
    const std::int16_t placed = form.state().currentPiece;
    placeCurrentPiece();
    click(form.Command2());
    moveTo(QPointF(630, 600)); // carry the next piece off into a corner

    const QImage shot = form.grab().toImage();
    const platform::Image& piece = form.Image1(placed);
    const QImage silhouette = piece.picture().toImage();
    int black = 0;
    for (int y = 0; y < silhouette.height(); ++y)
        for (int x = 0; x < silhouette.width(); ++x)
            if (qAlpha(silhouette.pixel(x, y)) == 255)
                black += shot.pixelColor(piece.pos() + QPoint(x, y)) == Qt::black;
    EXPECT_GT(black, 0);

    EXPECT_EQ(shot.pixelColor(336, 337), QColor(Qt::white));
    for (const QPoint at : {QPoint(400, 100), QPoint(100, 400), QPoint(500, 300)})
        EXPECT_EQ(shot.pixelColor(at), windowColour()) << at.x() << "," << at.y();
}

} // namespace
