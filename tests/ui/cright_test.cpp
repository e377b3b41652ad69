/*
 * Checks the title window's place, pictures and stacking, then drives its animation by emitting
 * its timer's tick by hand, so no test has to wait on the clock. Each test gets a fresh window
 * from the fixture. The fixture's hand-over callback counts its calls, notes whether the title
 * window was still visible and shows the probe's own window. The window is held through a
 * QPointer, so a test may delete it, or let it delete itself, and the fixture's destructor is then
 * left a null to delete.
 */
#include "assets/drawn_pictures.h"
#include "ui/cright.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// There are twelve ball boxes and twelve covers, and the frame at which the hops end follows from
// this count, as the tick tests trace.
constexpr int kSteps = 12;

// Stands in for the main window, recording what the title window looked like when it was asked
// to show it.
struct HandOverProbe {
    // How often the hand-over ran: the tests expect 0 through the 25th tick and 1 after the 26th.
    int calls = 0;
    // Taken inside the callback, so it tells whether the title window was still visible at the
    // moment it handed over.
    bool titleVisibleAtCall = false;
    // Shown by the callback, so a test can see that the hand-over took effect.
    QWidget mainWindow;
};

class CrightTest : public testing::Test {
protected:
    CrightTest() {
        // The lambda captures this and reads title through the fixture, which has been assigned by
        // the time any tick runs it.
        title = new ui::Cright([this] {
            ++probe.calls;
            probe.titleVisibleAtCall = title->isVisible();
            probe.mainWindow.show();
        });
        title->show();
    }
    // data() is null once the window has deleted itself or a test has deleted it, and deleting
    // null does nothing.
    ~CrightTest() override { delete title.data(); }

    // Emits the timer's signal directly, so each call is exactly one frame whatever the interval.
    void tick() { emit title->Timer1().tick(); }

    HandOverProbe probe;
    QPointer<ui::Cright> title;
};

// The icon and the balls come once the first frame, which shows neither, is on the screen.
TEST_F(CrightTest, WindowHasItsPlaceSizeCaptionAndIcon) {
    EXPECT_EQ(title->geometry(), QRect(226, 192, 432, 232));
    EXPECT_EQ(title->windowTitle(), QStringLiteral("Copy Right"));
    // The icon is set only after the first frame is drawn, so the test waits up to five seconds
    // for it instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !title->windowIcon().isNull(); }, 5000));
    EXPECT_EQ(title->windowIcon().pixmap(32).toImage(), assets::titleIcon().pixmap(32).toImage());
    EXPECT_EQ(title->Picture7().geometry(), QRect(0, 0, 425, 225));
    EXPECT_EQ(title->Picture7().picture().toImage(), assets::bannerPicture(1).toImage());
}

TEST_F(CrightTest, BallBoxesClipTheirPicturesAndTheLastHoldsTheGlobe) {
    EXPECT_EQ(title->Picture8(0).geometry(), QRect(0, 48, 65, 65));
    EXPECT_EQ(title->Picture8(3).geometry(), QRect(80, 88, 57, 57));
    EXPECT_EQ(title->Picture8(10).geometry(), QRect(338, 88, 63, 62));
    EXPECT_EQ(title->Picture1(1).geometry(), QRect(56, 96, 27, 27));
    // Boxes 0 to 10 hold balls numbered by their index, and box 11 alone holds the globe.
    for (std::int16_t k = 0; k < kSteps - 1; ++k)
        EXPECT_EQ(title->Picture8(k).picture().toImage(), assets::ballPicture(k, 1).toImage());
    EXPECT_EQ(title->Picture8(11).picture().toImage(), assets::globePicture(1).toImage());
}

// The title window is shown once: nothing else keeps its pictures, so they go with it.
TEST_F(CrightTest, PicturesGoWithTheWindow) {
    // While the window lives, these copies share data with its boxes and are not detached.
    // Deleting the window leaves each copy as the only holder, which isDetached then reports.
    std::vector<platform::Picture> held = {title->Picture7().picture()};
    for (std::int16_t k = 0; k < kSteps; ++k)
        held.push_back(title->Picture8(k).picture());
    for (const platform::Picture& picture : held)
        EXPECT_FALSE(picture.isDetached());
    delete title.data();
    for (const platform::Picture& picture : held)
        EXPECT_TRUE(picture.isDetached());
}

// The window draws them all itself: it has no control a player could press.
TEST_F(CrightTest, BallsLieOverTheCoversOverTheBanner) {
    // Built back to front: the banner, then the covers from 11 down to 0, then the balls from 0 up
    // to 11.
    std::vector<platform::Item*> backToFront = {&title->Picture7()};
    for (std::int16_t k = kSteps - 1; k >= 0; --k)
        backToFront.push_back(&title->Picture1(k));
    for (std::int16_t k = 0; k < kSteps; ++k)
        backToFront.push_back(&title->Picture8(k));
    EXPECT_EQ(title->items(), backToFront);
    // No child widget exists, so nothing in the window can take focus or clicks.
    EXPECT_TRUE(title->findChildren<QWidget*>().isEmpty());
}

TEST_F(CrightTest, LoadCoversEverySpotHidesEveryBallAndStartsTheClockAt50) {
    EXPECT_EQ(title->frame(), 0);
    EXPECT_TRUE(title->Timer1().isEnabled());
    EXPECT_EQ(title->Timer1().interval(), 50);
    for (std::int16_t k = 0; k < kSteps; ++k) {
        EXPECT_FALSE(title->Picture8(k).isShown()) << k;
        EXPECT_TRUE(title->Picture1(k).isShown()) << k;
    }
}

TEST_F(CrightTest, EachTickMovesTheBallUncoversASpotAndSlowsDown) {
    const std::int32_t intervals[kSteps] = {50, 50, 51, 53, 55, 58, 62, 66, 71, 77, 83, 90};
    // Ticks 1 to 25 cover every frame before the hand-over. After the jump at tick 12 the frame is
    // t + 1, so tick 25 leaves it at 26.
    for (int t = 1; t <= 25; ++t) {
        SCOPED_TRACE(t);
        tick();
        // Ball t-1 shows up to the twelfth tick, then ball 11 stays. Covers with an index of t or
        // more remain, so from tick 12 on every cover is gone.
        const int shownBall = std::min(t, kSteps) - 1;
        for (std::int16_t k = 0; k < kSteps; ++k) {
            EXPECT_EQ(title->Picture8(k).isShown(), k == shownBall) << "ball " << k;
            EXPECT_EQ(title->Picture1(k).isShown(), k >= t) << "cover " << k;
        }
        // The interval after tick t is intervals[min(t,12)-1]: tick 3 gives 51, and tick 12 and
        // every later tick give 90.
        EXPECT_EQ(title->Timer1().interval(), intervals[std::min(t, kSteps) - 1]);
        // The twelfth tick takes the frame from 11 straight to 13.
        EXPECT_EQ(title->frame(), t < kSteps ? t : t + 1);
        EXPECT_EQ(probe.calls, 0);
    }
}

// Once the globe is on the screen nothing changes until the hand-over: the window says so once.
TEST_F(CrightTest, TellsOnceTheGlobesFrameIsShownThatItIsIdleUntilTheHandOver) {
    QSignalSpy idle(title.data(), &ui::Cright::idleUntilHandOver);
    // The signal follows a drawn frame, so the window must be exposed before any tick.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
    for (int t = 1; t < kSteps; ++t)
        tick();
    // Delivers any queued emission before counting, so a signal raised by the first eleven ticks
    // would show here.
    QCoreApplication::processEvents();
    EXPECT_EQ(idle.count(), 0) << "a ball still hops";
    tick();
    // The signal arrives after the twelfth tick, not within it, hence the wait. Ticks 13 to 25
    // must not raise it again.
    ASSERT_TRUE(idle.wait(5000));
    for (int t = kSteps + 1; t <= 25; ++t)
        tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(idle.count(), 1);
}

TEST_F(CrightTest, TwentySixthTickShowsTheMainWindowBeforeUnloadingItself) {
    // Tick 26 takes the frame from 26 to 27 and hands over.
    for (int t = 1; t <= 26; ++t)
        tick();
    EXPECT_EQ(probe.calls, 1);
    // The main window is shown while the title window is still visible, and the title window is
    // hidden only afterwards.
    EXPECT_TRUE(probe.titleVisibleAtCall);
    EXPECT_EQ(title->frame(), 27);
    EXPECT_TRUE(title->isHidden());
    EXPECT_FALSE(title->Timer1().isEnabled());
    EXPECT_TRUE(probe.mainWindow.isVisible());

    // The window removes itself by a deferred delete, and delivering that event is what turns the
    // QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title.isNull());
}

} // namespace
