// What a window holds of its items and hears of its controls: an item deleted while the window
// lives is gone from it, and a pointer move reaches it once, whatever lies under the pointer.
#include "platform/button.h"
#include "platform/image.h"
#include "platform/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window of 200 x 100 pixels with no picture of its own, on the screen.
class OpenWindow : public testing::Test {
protected:
    OpenWindow() {
        window.setClientGeometry({0, 0, 3000, 1500});
        window.show();
    }

    platform::Window window;
};

// A square of one colour.
platform::Image* square(platform::Window& window, const platform::TwipRect& box, QColor colour) {
    return new platform::Image(
        window, box,
        [colour](QSize pixels, qreal) {
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(colour);
            return image;
        },
        Qt::ArrowCursor);
}

// A press on the red square, which is then deleted and a smaller green one made in its middle,
// and a release there: a click is a press and a release on the same item.
TEST_F(OpenWindow, ForgetsAnItemDeletedWhileItLivesEvenBetweenThePressAndTheReleaseOfAClick) {
    platform::Image* const red = square(window, {225, 225, 900, 900}, Qt::red);
    platform::Image* const blue = square(window, {1725, 225, 900, 900}, Qt::blue);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint redMiddle = red->geometry().center();
    const QPoint redCorner = red->geometry().topLeft() + QPoint(5, 5);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, redMiddle);
    delete red;
    platform::Image* const green = square(window, {525, 525, 300, 300}, Qt::green);
    const QSignalSpy greenClicks(green, &platform::Image::clicked);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, redMiddle);

    EXPECT_EQ(greenClicks.count(), 0);
    EXPECT_EQ(window.items(), (std::vector<platform::Item*>{blue, green}));
    EXPECT_EQ(window.itemAt(redCorner), nullptr);
    const QImage drawn = window.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(redCorner), window.palette().color(QPalette::Base));
    EXPECT_EQ(drawn.pixelColor(redMiddle), QColor(Qt::green));
    EXPECT_EQ(drawn.pixelColor(blue->geometry().center()), QColor(Qt::blue));
}

struct MoveCase {
    const char* over;
    QPointF at; // in the window
    float x, y; // what the window reports, in twips
    bool buttonHeldDown;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
    return out << c.over;
}

class PointerMoves : public OpenWindow, public testing::WithParamInterface<MoveCase> {};

// The button covers the right half. The move is sent as Qt sends one: to the widget under the
// pointer, which passes it on to the window beneath unless it keeps it.
TEST_P(PointerMoves, ReachTheWindowOnceWhateverLiesUnderThePointer) {
    const MoveCase& c = GetParam();
    auto* button = new platform::Button(&window, {1500, 0, 1500, 1500}, QStringLiteral("B"),
                                        Qt::yellow, Qt::black);
    button->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* receiver = window.childAt(c.at.toPoint());
    receiver = receiver ? receiver : &window;
    ASSERT_EQ(receiver == button, c.at.x() >= 100);
    const QPointF local = c.at - QPointF(receiver->mapTo(&window, QPoint(0, 0)));
    if (c.buttonHeldDown)
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, local.toPoint());
    const QSignalSpy moves(&window, &platform::Window::pointerMoved);
    QMouseEvent move(QEvent::MouseMove, local, c.at, window.mapToGlobal(c.at), Qt::NoButton,
                     c.buttonHeldDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);

    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves[0][0].value<std::int16_t>(), c.buttonHeldDown ? 1 : 0);
    EXPECT_EQ(moves[0][2].toFloat(), c.x);
    EXPECT_EQ(moves[0][3].toFloat(), c.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerMoves,
                         testing::Values(MoveCase{"the window", {50, 40}, 750, 600, false},
                                         MoveCase{"the button", {150, 60}, 2250, 900, false},
                                         MoveCase{
                                             "the button held down", {150, 60}, 2250, 900, true}));

} // namespace
