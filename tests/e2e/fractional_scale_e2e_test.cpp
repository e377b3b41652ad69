#include "platform/placement.h"
#include "tests/support/main_window_session.h"
#include "tests/support/seam_check.h"
#include "tests/support/x_desktop.h"
#include "tests/support/x_server.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace e2e {
namespace {

// The desktop's scale: 1.5 unless TODOFUKEN_TEST_SCALE_FACTOR names another, from 1 to 3.
double scaleFactor() {
    const char* factor = std::getenv("TODOFUKEN_TEST_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.5;
}

// Room for the main window at up to three times the pixel density, which the desktop the tests
// run on has not.
constexpr QSize kScreen(2520, 2040);

// The program on a desktop scaled by a fraction, as QT_SCALE_FACTOR scales it, played with
// real pointer events and read back from the screen.
class ScaledDesktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.started());
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor_));
    }
    void TearDown() override { qunsetenv("QT_SCALE_FACTOR"); }

    const double factor_ = scaleFactor();
    XServer server_{kScreen};
};

TEST_F(ScaledDesktop, PlacedPiecesCoverTheirPrefecturesInTheMapsOwnColours) {
    MainWindowSession session;
    ASSERT_NE(session.window(), 0u);
    ASSERT_EQ(clientRect(session.window()).size(),
              platform::devicePixelRect(ui::form1_layout::kClientArea, factor_).size())
        << "the main window is drawn at " << factor_ << " device pixels to a pixel";
    EXPECT_TRUE(placedPiecesCoverTheirPrefectures(
        session, QStringLiteral("fractional_scale_%1.png").arg(factor_)));
}

} // namespace
} // namespace e2e
