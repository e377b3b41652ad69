/*
 * Checks the main window as drawn on the screen: where its client area lies, the coloured map over
 * the window colour, and the button captions as Japanese glyphs. The fixture's tests share one
 * window that the suite opens once. The map button test opens its own.
 */
#include "assets/asset_ids.h"
#include "platform/button.h"
#include "platform/placement.h"
#include "tests/support/main_window_session.h"
#include "tests/support/map_background.h"
#include "tests/support/screen.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace e2e {
namespace {

namespace layout = ui::form1_layout;
using platform::pixelRect;

// The client area's size in whole pixels at a pixel ratio of 1.
QSize clientSize() {
    return pixelRect(layout::kClientArea).size();
}

class MainWindowOnScreen : public testing::Test {
protected:
    // One window serves every test of the fixture and is closed after the last, so these tests
    // must not change what the others see.
    static void SetUpTestSuite() { session_ = std::make_unique<MainWindowSession>(); }
    static void TearDownTestSuite() { session_.reset(); }

    static std::unique_ptr<MainWindowSession> session_;
};

std::unique_ptr<MainWindowSession> MainWindowOnScreen::session_;

TEST_F(MainWindowOnScreen, ClientAreaIsPlacedAndSizedAsLaidOut) {
    // A fixed screen rectangle of 644 by 612 pixels at (177, 55). A change to the layout or to the
    // window's placement shows up here.
    EXPECT_EQ(clientRect(session_->window()), QRect(177, 55, 644, 612));
}

TEST_F(MainWindowOnScreen, ShowsTheColouredMapOverTheWindowColour) {
    const QImage expected = mapBackground(assets::kMapColored, 1);
    // Label1's box is left out so that its text does not count against the background.
    const QRegion area = mapBackgroundArea({pixelRect(layout::kLabel1)}, 1);
    const QImage seen = session_->waitFor(
        [&](const QImage& s) { return shareAlike(s, expected, area) >= kBackgroundAlike; });
    EXPECT_GE(shareAlike(seen, expected, area), kBackgroundAlike);
    // Below the map, whose picture is 32 rows shorter than the client area.
    const QRegion bottomRows(QRect(0, clientSize().height() - 32, clientSize().width(), 32));
    EXPECT_GE(shareAlike(seen, mapBackground({}, 1), bottomRows), kBackgroundAlike)
        << "the bottom 32 rows show the window colour";
}

struct CaptionCase {
    platform::TwipRect box;
    const char* caption;
    QColor face;
};

// A caption's ink split into one cell per character.
std::vector<QImage> glyphCells(const QImage& caption, int characters) {
    QRect ink;
    for (int y = 0; y < caption.height(); ++y)
        for (int x = 0; x < caption.width(); ++x)
            if (isDark(caption.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    std::vector<QImage> cells;
    for (int i = 0; i < characters; ++i) {
        const int left = ink.left() + ink.width() * i / characters;
        const int right = ink.left() + ink.width() * (i + 1) / characters;
        cells.push_back(caption.copy(left, ink.top(), right - left, ink.height()));
    }
    return cells;
}

int inkCount(const QImage& cell) {
    int count = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            count += isDark(cell.pixel(x, y)) ? 1 : 0;
    return count;
}

// The share of two cells' ink that lies in one only; boxes drawn for missing glyphs are alike.
double inkDifference(const QImage& a, const QImage& b) {
    int either = 0;
    int one = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const bool inA = isDark(a.pixel(x, y));
            const bool inB = isDark(b.pixel(x, y));
            either += inA || inB ? 1 : 0;
            one += inA != inB ? 1 : 0;
        }
    }
    return either == 0 ? 0.0 : static_cast<double>(one) / either;
}

TEST_F(MainWindowOnScreen, ButtonCaptionsAreDrawnInJapanese) {
    const QImage seen = session_->grab();
    for (const CaptionCase& button :
         {CaptionCase{layout::kCommand1, layout::kCommand1Caption, layout::kLightYellow},
          CaptionCase{layout::kCommand2, layout::kCommand2Caption, layout::kLightGreen},
          CaptionCase{layout::kCommand3, layout::kCommand3Caption, layout::kLightGreen}}) {
        const QString caption = QString::fromUtf8(button.caption);
        SCOPED_TRACE(button.caption);
        // Inside the bevel and any focus frame only the caption lies on the face.
        const QRect box = pixelRect(button.box);
        // Trimming 5 pixels from every side keeps the bevel and the focus frame out of the
        // comparison.
        const QRect inner = QRect(QPoint(0, 0), box.size()).adjusted(5, 5, -5, -5);
        const QImage onScreen = seen.copy(box).copy(inner);
        // The reference button has no parent and is rendered off screen. It is converted to RGB32
        // so that both images share a pixel format.
        platform::Button reference(nullptr, button.box, caption, button.face, layout::kTextOnFaces);
        const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(shareAlike(onScreen, expected.copy(inner), QRect(QPoint(0, 0), inner.size())),
                  0.98)
            << "drawn as our own button draws it";

        // One cell per UTF-16 unit of the caption.
        const std::vector<QImage> cells = glyphCells(onScreen, static_cast<int>(caption.size()));
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const int ink = inkCount(cells[i]);
            // An ideographic space may show at most 4 stray dark pixels. Every other character
            // needs at least 20.
            if (caption[i] == QChar(0x3000))
                EXPECT_LE(ink, 4) << "the ideographic space stays blank";
            else
                EXPECT_GE(ink, 20) << "character " << i << " is drawn";
            for (qsizetype j = 0; j < i; ++j) {
                // Comparing every pair of visible characters catches a font that draws them all as
                // the same missing-glyph box.
                if (caption[i] != QChar(0x3000) && caption[j] != QChar(0x3000)) {
                    EXPECT_GE(inkDifference(cells[i], cells[j]), 0.3)
                        << "characters " << j << " and " << i << " look different";
                }
            }
        }
    }
}

TEST(MapButtonsOnScreen, SwitchTheBackgroundBetweenTheBlankAndTheColouredMap) {
    // This test has its own window, so its clicks on the map buttons never reach the shared one.
    MainWindowSession session;
    expectTheMapButtonsToSwitchTheMap(session);
}

} // namespace
} // namespace e2e
