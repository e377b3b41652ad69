#include "assets/drawn_pictures.h"
#include "assets/main_window_pictures.h"
#include "quiz/control_array.h"

#include <gtest/gtest.h>

// Built where asserts are compiled in: the checks on programming errors stop the program there.
namespace {

class Asserts : public testing::Test {
protected:
    // The application's threads make a plain fork unsafe; the dying part runs in a fresh process.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Asserts, AControlArrayIndexOutOfRangeStopsTheProgram) {
    int control = 0;
    quiz::ControlArray<int, 3> controls;
    controls.set(2, &control);
    EXPECT_EQ(&controls(2), &control);
    EXPECT_DEATH(controls(3), "Assertion");
    EXPECT_DEATH(controls(-1), "Assertion");
    EXPECT_DEATH(controls.set(3, &control), "Assertion");
}

TEST_F(Asserts, AControlArrayElementNeverSetStopsTheProgram) {
    quiz::ControlArray<int, 3> controls;
    EXPECT_DEATH(controls(0), "Assertion");
}

TEST_F(Asserts, APictureOfNoBallOrPieceStopsTheProgram) {
    EXPECT_FALSE(assets::ballPicture(10, 1).isNull());
    EXPECT_DEATH(assets::ballPicture(11, 1), "no such ball");
    EXPECT_DEATH(assets::ballPicture(-1, 1), "no such ball");
    EXPECT_DEATH(assets::MainWindowPictures().piece(47, 1), "no such piece");
}

} // namespace
