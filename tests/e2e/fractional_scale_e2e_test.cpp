#include "platform/placement.h"
#include "quiz/prefecture_table.h"
#include "tests/e2e/game_play.h"
#include "tests/e2e/main_window_session.h"
#include "tests/e2e/x_desktop.h"
#include "tests/e2e/x_server.h"
#include "ui/form1_layout.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {
namespace {

namespace layout = ui::form1_layout;

// The desktop's scale: 1.5 unless TODOFUKEN_TEST_SCALE_FACTOR names another, from 1 to 3.
double scaleFactor() {
    const char* factor = std::getenv("TODOFUKEN_TEST_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.5;
}

// Room for the main window at up to three times the pixel density, which the desktop the tests
// run on has not.
constexpr QSize kScreen(2520, 2040);
// Pieces are placed for this long at most, and at least this many.
constexpr auto kPlayTime = std::chrono::seconds(20);
constexpr std::size_t kFewestPlaced = 10;

// The next piece is held over the sea south-east of the map, where it, its name tag and the coins
// are left out of the look: no prefecture lies there.
constexpr platform::TwipRect kAside = {8400, 8400, 0, 0};
constexpr platform::TwipRect kSeaCorner = {5200, 5800, 4460, 3380};

// Where the map shows: the client area but the buttons and the count, each with a device pixel
// around it that may be theirs, and the sea corner.
QRegion mapArea(double ratio) {
    QRegion area(QRect(QPoint(0, 0), platform::devicePixelRect(layout::kClientArea, ratio).size()));
    for (const platform::TwipRect& box :
         {layout::kCommand1, layout::kCommand2, layout::kCommand3, layout::kLabel2})
        area -= platform::devicePixelRect(box, ratio).adjusted(-1, -1, 1, 1);
    return area - platform::devicePixelRect(kSeaCorner, ratio);
}

QRgb fill(int prefecture) {
    return 0xff000000u | quiz::kPrefectures[prefecture].fill;
}

// The colours the map is drawn in: the prefectures' fills, white, the pieces' black and the
// window colour below the map.
std::set<QRgb> mapColours() {
    std::set<QRgb> colours = {qRgb(255, 255, 255), qRgb(0, 0, 0),
                              QGuiApplication::palette().color(QPalette::Base).rgb()};
    for (int prefecture = 0; prefecture < quiz::kPrefectureCount; ++prefecture)
        colours.insert(fill(prefecture));
    return colours;
}

// A placed piece covers its prefecture: within its box, one device pixel around included, its
// fill is left only where a prefecture of the same fill that is still to be placed has its box.
long fillLeftBeside(const QImage& screen, const QRegion& map, double ratio, int piece,
                    const std::vector<int>& placed) {
    const QRgb own = fill(piece);
    QRegion uncovered =
        map & PieceFinder::targetBox(piece, ratio).adjusted(-1, -1, 1, 1) & screen.rect();
    for (int other = 0; other < quiz::kPrefectureCount; ++other)
        if (fill(other) == own && std::find(placed.begin(), placed.end(), other) == placed.end())
            uncovered -= PieceFinder::targetBox(other, ratio).adjusted(-1, -1, 1, 1);
    long count = 0;
    for (const QRect& rect : uncovered)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += screen.pixel(x, y) == own ? 1 : 0;
    return count;
}

long blendedPixels(const QImage& screen, const QRegion& map) {
    const std::set<QRgb> colours = mapColours();
    long count = 0;
    for (const QRect& rect : map& screen.rect())
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += colours.contains(screen.pixel(x, y)) ? 0 : 1;
    return count;
}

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
              platform::devicePixelRect(layout::kClientArea, factor_).size())
        << "the main window is drawn at " << factor_ << " device pixels to a pixel";
    GamePlay game(session);

    std::vector<int> placed;
    std::optional<int> piece = game.start();
    ASSERT_TRUE(piece.has_value());
    const auto deadline = std::chrono::steady_clock::now() + kPlayTime;
    while (placed.size() + 1 < quiz::kPrefectureCount &&
           std::chrono::steady_clock::now() < deadline) {
        game.dropOnItsPlace(*piece);
        placed.push_back(*piece);
        game.expectPlaced(placed);
        piece = game.newPiece(placed);
        EXPECT_TRUE(piece.has_value()) << "a new piece after " << placed.size() << " pieces";
        if (!piece)
            break;
    }
    ASSERT_GE(placed.size(), kFewestPlaced);

    session.moveTo(platform::devicePixelRect(kAside, factor_).topLeft());
    QImage before;
    const QImage screen = session.waitFor([&](const QImage& s) {
        const bool still = s == before;
        before = s;
        return still;
    });
    const QRegion map = mapArea(factor_);
    long beside = 0;
    std::ostringstream where;
    for (const int placedPiece : placed) {
        const long left = fillLeftBeside(screen, map, factor_, placedPiece, placed);
        beside += left;
        if (left > 0)
            where << " " << quiz::kPrefectures[placedPiece].name << " " << left;
    }
    const long blended = blendedPixels(screen, map);
    EXPECT_EQ(beside, 0) << "map colour beside placed pieces, after " << placed.size()
                         << " pieces:" << where.str();
    EXPECT_EQ(blended, 0) << "pixels of no colour of the map";
    if (beside != 0 || blended != 0)
        screen.save(QStringLiteral("fractional_scale_%1.png").arg(factor_));
}

} // namespace
} // namespace e2e
