// What a pointer move over the board repaints and how the dragged piece looks. Run at 1x, and
// by the test command at 2x too (QT_SCALE_FACTOR=2).
#include "assets/asset_table.h"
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

// Draws a picture the plain way: stretched smoothly to the widget on every paint.
class PlainStretch : public QWidget {
public:
    PlainStretch(QWidget* parent, const QRect& box, const QPixmap& picture)
        : QWidget(parent), picture_(picture) {
        setGeometry(box);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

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

// The piece's old and new places are drawn again, since it shows what lies beneath it; the name
// tag is opaque and may be copied to its new place instead. Nothing else is touched.
TEST_P(DragRepaint, AMoveRepaintsOnlyWhereThePieceAndTheNameTagWereAndAre) {
    moveAndRepaint({250, 300});
    // A hand's small steps, a straight step and a jump that leaves the old places behind.
    for (const QPointF to :
         {QPointF(252, 301), QPointF(254, 303), QPointF(254, 310), QPointF(400, 420)}) {
        SCOPED_TRACE(describe(QRect(to.toPoint(), QSize(1, 1))));
        QRegion piecePlaces(piece.geometry());
        QRegion changed = piecePlaces + nameTag.geometry();
        const QRegion painted = moveAndRepaint(to);
        piecePlaces += piece.geometry();
        changed += piecePlaces + nameTag.geometry();
        EXPECT_TRUE((painted - changed).isEmpty())
            << "painted" << describe(painted) << "\nchanged" << describe(changed);
        EXPECT_TRUE((piecePlaces - painted).isEmpty()) << "painted" << describe(painted);
    }
}

// The piece is drawn as its picture stretched smoothly to its box over the map, with the map
// showing through its transparent pixels.
TEST_P(DragRepaint, ThePieceLooksAsItsPictureStretchedOverTheMap) {
    ui::Form1& form = game.form();
    moveAndRepaint({250, 300});
    const QImage shown = form.grab().toImage();
    piece.hide();
    PlainStretch plain(&form, piece.geometry(), assets::picture(assets::pieceId(GetParam())));
    const QImage expected = form.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRect box(piece.geometry().topLeft() * ratio, piece.geometry().size() * ratio);
    EXPECT_EQ(difference(shown.copy(box), expected.copy(box)), "");
}

INSTANTIATE_TEST_SUITE_P(Pieces, DragRepaint, testing::Values(kHokkaido, kTokyo),
                         [](const auto& info) {
                             return info.param == kHokkaido ? "Largest" : "Small";
                         });

// An image whose picture is larger or smaller than its box looks as the picture drawn smoothly
// stretched to the box, transparent pixels showing the window beneath.
TEST(ImageStretch, LooksAsItsPictureDrawnStretchedToItsBox) {
    QImage ground(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, qRgb(x * 2, y * 2, (x + y) % 2 ? 255 : 0));
    platform::Window window;
    window.setClientGeometry({0, 0, 1800, 1350});
    window.setPicture(platform::Picture(ground));
    window.show();
    for (const QSize pictureSize : {QSize(90, 71), QSize(17, 13)}) {
        QImage drawn(pictureSize, QImage::Format_ARGB32);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                drawn.setPixel(x, y, (x / 3 + y / 4) % 3 ? qRgba(x, 0, y, 255) : 0);
        const QPixmap picture = QPixmap::fromImage(drawn);
        QImage shown;
        QImage expected;
        {
            platform::Image image(
                &window, {150, 225, 600, 450}, [&] { return picture; }, Qt::ArrowCursor);
            image.show();
            shown = window.grab().toImage();
            image.hide();
            PlainStretch plain(&window, image.geometry(), picture);
            expected = window.grab().toImage();
        }
        EXPECT_EQ(difference(shown, expected), "") << pictureSize.width();
    }
}

// The name tag is copied from a picture of itself while it stays the same; after each change of
// caption or font it shows what a label drawn afresh shows.
TEST(NameTagPicture, ShowsWhatAFreshLabelShowsAfterEachChange) {
    platform::Window window;
    window.setClientGeometry({0, 0, 3000, 1500});
    window.show();
    const platform::LabelStyle style{QColor(255, 255, 128), Qt::black, true, Qt::AlignHCenter};
    platform::Label tag(&window, {285, 840, 900, 255}, style);
    tag.show();
    QFont larger = tag.font();
    larger.setPointSize(larger.pointSize() + 3);
    for (const QFont& font : {tag.font(), larger}) {
        tag.setFont(font);
        for (const char* caption : {"北海道", " 125秒", "46"}) {
            tag.setCaption(caption);
            QApplication::processEvents();
            tag.grab();
            QApplication::processEvents();
            platform::Label fresh(&window, {285, 840, 900, 255}, style);
            fresh.setFont(font);
            fresh.setCaption(caption);
            EXPECT_EQ(difference(tag.grab().toImage(), fresh.grab().toImage()), "") << caption;
        }
    }
}

} // namespace
