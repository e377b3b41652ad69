/*
 * Checks where a window's frame is put on the primary screen: a table of cases for the placing
 * function alone, and two real windows shown on the offscreen platform's single screen. The cases
 * expect the frame to keep its offset from the primary screen's top-left corner and to move left
 * or up only as far as its right or bottom edge must to stay inside the available area, the area's
 * left or top edge winning where both cannot hold.
 */
#include "platform/screen_fit.h"
#include "ui/cright.h"
#include "ui/form1.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QRect frame; // at its designed place, from the primary screen's top-left corner
    QRect primary;
    QRect available; // the primary screen less its panels
    QPoint place;
};

// Lets Google Test name a failing case by its name rather than by its bytes.
std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.name;
}

class ScreenFit : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, PlacesAFrameOnThePrimaryScreenMovedOnlyAsFarAsItsAvailableAreaNeeds) {
    const FitCase& c = GetParam();
    EXPECT_EQ(platform::placeOnScreen(c.frame, c.primary, c.available), c.place);
}

// The main window's frame without decorations is 644 x 612 at 177, 55; the title window's is
// 432 x 232 at 226, 192.
constexpr QRect kMain(177, 55, 644, 612);

// Worked example, too short and too narrow: the right edge 177 + 644 = 821 passes 800 by 21, so x
// becomes 156; the bottom 55 + 612 = 667 passes 600 by 67, which would give -12, so the area's top
// edge holds y at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFit,
    testing::Values(
        FitCase{"fits", kMain, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {177, 55}},
        FitCase{"touches the right and bottom edges",
                kMain,
                {0, 0, 821, 667},
                {0, 0, 821, 667},
                {177, 55}},
        FitCase{"one pixel too narrow", kMain, {0, 0, 820, 667}, {0, 0, 820, 667}, {176, 55}},
        FitCase{"too short, with a panel on top",
                kMain,
                {0, 0, 1024, 600},
                {0, 30, 1024, 570},
                {177, 30}},
        FitCase{"too short and too narrow", kMain, {0, 0, 800, 600}, {0, 0, 800, 600}, {156, 0}},
        FitCase{"taller than the area",
                {177, 30, 644, 612},
                {0, 0, 1024, 600},
                {0, 0, 1024, 600},
                {177, 0}},
        FitCase{"a panel on the left", kMain, {0, 0, 1200, 768}, {200, 0, 1000, 768}, {200, 55}},
        FitCase{"wider than the area", kMain, {0, 0, 600, 768}, {0, 0, 600, 768}, {0, 55}},
        FitCase{"the title window on a small screen",
                {226, 192, 432, 232},
                {0, 0, 640, 400},
                {0, 0, 640, 400},
                {208, 168}},
        FitCase{"the primary right of another",
                kMain,
                {1920, 0, 1280, 1024},
                {1920, 0, 1280, 1024},
                {2097, 55}},
        FitCase{"the primary left of a taller one",
                kMain,
                {0, 180, 1280, 720},
                {0, 180, 1280, 720},
                {177, 235}},
        FitCase{"the primary above a wider one",
                kMain,
                {320, 0, 1280, 1024},
                {320, 0, 1280, 1024},
                {497, 55}},
        FitCase{"the primary below another, its panel on top",
                kMain,
                {0, 1080, 1920, 1200},
                {0, 1110, 1920, 1170},
                {177, 1135}},
        FitCase{"the primary right of another and smaller than the window",
                kMain,
                {1920, 0, 800, 600},
                {1920, 0, 800, 600},
                {2076, 0}}));

// The offscreen platform's screen is 800 x 800, narrower than the main window wants, and it
// draws a thin frame round each window.
TEST(WindowPlace, TheMainWindowMovesOntoANarrowScreenWithoutChangingItsSize) {
    ui::Form1 form;
    ASSERT_EQ(form.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    form.show();
    // QRect's right() is its last column, so 799 puts the frame's right edge on the screen's last
    // pixel column; the top stays at 55, the height fitting the 800 pixels.
    EXPECT_EQ(form.frameGeometry().right(), 799);
    EXPECT_EQ(form.geometry().top(), 55);
    EXPECT_EQ(form.size(), QSize(644, 612));
}

TEST(WindowPlace, TheTitleWindowKeepsItsPlaceWhereItFits) {
    ui::Cright title([] { return nullptr; });
    title.show();
    // Its right edge, 226 + 432 = 658, and its bottom, 192 + 232 = 424, lie inside the 800 x 800
    // screen, so nothing moves.
    EXPECT_EQ(title.geometry(), QRect(226, 192, 432, 232));
}

} // namespace
