#include "platform/placement.h"
#include "tests/support/board.h"
#include "tests/support/game_play.h"
#include "tests/support/main_window_session.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace e2e {
namespace {

// Enough for the map to show a good part of Japan in black, and few enough to leave colour.
constexpr std::size_t kPlacedInPicture = 15;
// The next piece is held this far from its place: near it, plainly not on it, and on the first
// side where no placed piece of a higher index lies over it.
constexpr QPoint kHeldBesideItsPlace[] = {{60, 45}, {-60, 45}, {60, -45}, {-60, -45}, {0, 90}};

// Plays a real game some way and keeps what the window shows for the README and the metainfo:
// placed pieces on the map, their count, the next piece on the pointer with its name tag.
TEST(GameScreenshot, AGameUnderWayIsWrittenForTheReadme) {
    MainWindowSession session;
    GamePlay game(session);
    std::vector<int> placed;
    std::optional<int> piece = game.start();
    ASSERT_TRUE(piece.has_value());
    while (placed.size() < kPlacedInPicture) {
        game.dropOnItsPlace(*piece);
        placed.push_back(*piece);
        game.expectPlaced(placed);
        piece = game.newPiece(placed);
        ASSERT_TRUE(piece.has_value()) << "after " << placed.size() << " pieces";
    }

    const QRect client(QPoint(0, 0), platform::pixelRect(ui::form1_layout::kClientArea).size());
    const QPoint target = targetCentre(*piece);
    double bestMatch = 0;
    for (const QPoint offset : kHeldBesideItsPlace) {
        const QPoint pointer(std::clamp(target.x() + offset.x(), 0, client.right()),
                             std::clamp(target.y() + offset.y(), 0, client.bottom()));
        const QImage shot = game.hold(*piece, pointer);
        const double match = game.finder().match(shot, *piece, cornerWhenHeldAt(pointer, *piece));
        bestMatch = std::max(bestMatch, match);
        if (match >= PieceFinder::kGoodMatch) {
            EXPECT_TRUE(shot.save(QStringLiteral(TODOFUKEN_SCREENSHOT)));
            return;
        }
    }
    ADD_FAILURE() << "the next piece hangs on the pointer: best match " << bestMatch;
}

} // namespace
} // namespace e2e
