// What a window holds of its items: one deleted while the window lives is gone from it.
#include "platform/image.h"
#include "platform/window.h"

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

} // namespace
