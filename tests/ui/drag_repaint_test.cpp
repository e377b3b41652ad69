// What a pointer move over the board repaints and how the dragged piece looks. Run at 1x, and
// by the test command at 1.5 and 2 too (QT_SCALE_FACTOR).
#include "platform/image.h"
#include "platform/label.h"
#include "platform/window.h"
#include "tests/ui/game_window.h"
#include "tests/ui/paint_recorder.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int16_t kHokkaido = 40; // the largest piece
constexpr std::int16_t kTokyo = 11;    // one of the smallest

std::string describe(const QRegion& region) {
    std::string text;
    for (const QRect& rect : region)
        text += " [" + std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
                std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "]";
    return text;
}

// Where two pictures first differ, or nothing when they are the same.
std::string difference(const QImage& shown, const QImage& expected) {
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.pixel(x, y)) + " instead of " +
                       std::to_string(b.pixel(x, y));
    return {};
}

class DragRepaint : public testing::TestWithParam<std::int16_t> {
protected:
    DragRepaint() {
        game.random().ask(GetParam());
        game.start();
        QApplication::processEvents();
    }

    // Moves the pointer in pixels and returns what the move had repainted once the window
    // was drawn again.
    QRegion moveAndRepaint(QPointF to) {
        test::PaintRecorder recorder(game.form());
        game.pointer().moveTo(to);
        QApplication::processEvents();
        return recorder.painted;
    }

    test::GameWindow game;
    platform::Image& piece = game.form().Image1(GetParam());
    platform::Label& nameTag = game.form().Label1();
};

// The piece's and the name tag's old and new places are drawn again, and nothing else: each to
// the whole logical pixels around its device pixels, with one more all round.
TEST_P(DragRepaint, AMoveRepaintsOnlyWhereThePieceAndTheNameTagWereAndAre) {
    const auto around = [](const platform::Item& item) {
        return QRegion(item.geometry().adjusted(-2, -2, 2, 2));
    };
    moveAndRepaint({250, 300});
    // A hand's small steps, a straight step and a jump that leaves the old places behind.
    for (const QPointF to :
         {QPointF(252, 301), QPointF(254, 303), QPointF(254, 310), QPointF(400, 420)}) {
        SCOPED_TRACE(describe(QRect(to.toPoint(), QSize(1, 1))));
        QRegion piecePlaces(piece.geometry());
        QRegion changed = around(piece) + around(nameTag);
        const QRegion painted = moveAndRepaint(to);
        piecePlaces += piece.geometry();
        changed += around(piece) + around(nameTag);
        EXPECT_TRUE((painted - changed).isEmpty())
            << "painted" << describe(painted) << "\nchanged" << describe(changed);
        EXPECT_TRUE((piecePlaces - painted).isEmpty()) << "painted" << describe(painted);
    }
}

// The held piece is its picture, pixel for pixel, at the device pixel nearest its place, over
// the map drawn pixel for pixel: nothing is scaled at any ratio.
TEST_P(DragRepaint, ThePieceIsItsPictureOverTheMapPixelForPixel) {
    ui::Form1& form = game.form();
    for (const QPointF to : {QPointF(250, 300), QPointF(251, 301), QPointF(263.4, 287.7)}) {
        moveAndRepaint(to);
        const QImage shown = form.grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        QImage expected = form.picture().toImage().convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);
        const QRect box = piece.deviceRect(ratio);
        // The name tag, drawn over the piece, may cover its last column of pixels.
        const QRect tag = nameTag.deviceRect(ratio);
        QPainter painter(&expected);
        painter.drawImage(QRectF(box.topLeft(), box.size()), piece.picture(),
                          QRectF(piece.picture().rect()));
        painter.drawImage(QRectF(tag), shown, QRectF(tag));
        painter.end();
        EXPECT_EQ(difference(shown.copy(box), expected.copy(box)), "") << to.x();
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, DragRepaint, testing::Values(kHokkaido, kTokyo),
                         [](const auto& info) {
                             return info.param == kHokkaido ? "Largest" : "Small";
                         });

} // namespace
