#include "platform/screen_fit.h"
#include "ui/cright.h"
#include "ui/form1.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QRect frame;
    QRect available;
    QPoint place;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.name;
}

class ScreenFit : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, MovesAFrameOnlyAsFarAsTheAvailableAreaNeeds) {
    const FitCase& c = GetParam();
    EXPECT_EQ(platform::fitOnScreen(c.frame, c.available), c.place);
}

// The main window's frame without decorations is 644 x 612 at 177, 55.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFit,
    testing::Values(
        FitCase{"fits", {177, 55, 644, 612}, {0, 0, 1920, 1080}, {177, 55}},
        FitCase{
            "touches the right and bottom edges", {177, 55, 644, 612}, {0, 0, 821, 667}, {177, 55}},
        FitCase{"one pixel too narrow", {177, 55, 644, 612}, {0, 0, 820, 667}, {176, 55}},
        FitCase{
            "too short, with a panel on top", {177, 55, 644, 612}, {0, 30, 1024, 570}, {177, 30}},
        FitCase{"too short and too narrow", {177, 55, 644, 612}, {0, 0, 800, 600}, {156, 0}},
        FitCase{"taller than the area", {177, 30, 644, 612}, {0, 0, 1024, 600}, {177, 0}},
        FitCase{"a panel on the left", {177, 55, 644, 612}, {200, 0, 1000, 768}, {200, 55}},
        FitCase{"left of a second screen", {177, 55, 644, 612}, {1920, 0, 1280, 1024}, {1920, 55}},
        FitCase{"wider than the area", {177, 55, 644, 612}, {0, 0, 600, 768}, {0, 55}},
        FitCase{"the title window on a small screen",
                {226, 192, 432, 232},
                {0, 0, 640, 400},
                {208, 168}}));

// The offscreen platform's screen is 800 x 800, narrower than the main window wants, and it
// draws a thin frame round each window.
TEST(WindowPlace, TheMainWindowMovesOntoANarrowScreenWithoutChangingItsSize) {
    ui::Form1 form;
    ASSERT_EQ(form.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    form.show();
    EXPECT_EQ(form.frameGeometry().right(), 799);
    EXPECT_EQ(form.geometry().top(), 55);
    EXPECT_EQ(form.size(), QSize(644, 612));
}

TEST(WindowPlace, TheTitleWindowKeepsItsPlaceWhereItFits) {
    ui::Cright title([] { return nullptr; });
    title.show();
    EXPECT_EQ(title.geometry(), QRect(226, 192, 432, 232));
}

} // namespace
