/*
 * Plays a game through a shown window. start clicks the start button, newPiece waits for an
 * unplaced piece at the start spot, and the drop methods click a piece's target, some of them
 * recording the sound played. A PieceFinder built from the window's first grab supplies every
 * match and recognition, so the baseline is the screen as it was at construction.
 * dropListeningForTheNext chains the drop, the recording, expectPlaced and newPiece, and updates
 * the caller's placed list and piece in place. coinShown compares the coin asset with one slot of
 * a client picture.
 */
#include "tests/support/game_play.h"

#include "assets/main_window_pictures.h"
#include "platform/placement.h"
#include "tests/support/board.h"
#include "tests/support/screen.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/x_desktop.h"
#include "ui/form1_layout.h"

#include <QRegion>

#include <algorithm>

#include <gtest/gtest.h>

namespace e2e {
namespace {

// The limit on how long recordOneSound may wait for the sound a drop makes.
constexpr auto kSoundTimeout = 5s;

} // namespace

GamePlay::GamePlay(const ShownWindow& window)
    : window_(window), finder_(window.grab(), window.ratio()) {}

std::optional<int> GamePlay::start() {
    window_.clickAt(centreOf(ui::form1_layout::kCommand1, window_.ratio()));
    // An empty placed list means no name tag is left out of the recognition.
    return newPiece({});
}

std::optional<int> GamePlay::newPiece(const std::vector<int>& placed,
                                      std::optional<QPoint> droppedAt) {
    const double ratio = window_.ratio();
    QRegion tag;
    if (!placed.empty()) {
        const int dropped = placed.back();
        // With no drop point given, the pointer is taken to be at the middle of the dropped
        // piece's place, which is where dropOnItsPlace clicks.
        const QPoint pointer = droppedAt.value_or(targetCentre(dropped, ratio));
        tag = nameTagBeside(pointer, dropped, ratio);
    }
    const QPoint spot = startSpot(ratio);
    const auto recognised = [&](const QImage& s) {
        return finder_.recognise(s, spot, placed, tag);
    };
    // The dropped piece stays at the start spot until the program has taken the move that
    // brought it over its place, which may come after the first look.
    const auto isNew = [&](const QImage& s) {
        const std::optional<int> piece = recognised(s);
        return piece && std::ranges::find(placed, *piece) == placed.end();
    };
    // waitFor returns the last screen grabbed, so it is recognised again: after a timeout the
    // result may be an already placed piece or none.
    return recognised(window_.waitFor(isNew));
}

QImage GamePlay::hold(int piece, QPoint pointer) {
    window_.moveTo(pointer);
    // This is where the piece's top-left should be drawn when the piece is centred on the pointer.
    const QPoint at = cornerWhenHeldAt(pointer, piece, window_.ratio());
    return window_.waitFor(
        [&](const QImage& s) { return finder_.match(s, piece, at) >= PieceFinder::kGoodMatch; });
}

void GamePlay::dropOnItsPlace(int piece) {
    window_.clickAt(targetCentre(piece, window_.ratio()));
}

std::vector<std::int16_t> GamePlay::dropOnItsPlaceListening(int piece) {
    // The pointer moves before the recorder starts and the click comes after it, so the recording
    // begins just before the drop.
    window_.moveTo(targetCentre(piece, window_.ratio()));
    SoundRecorder recorder;
    clickLeft();
    return recorder.recordOneSound(kSoundTimeout);
}

std::vector<std::int16_t> GamePlay::dropListeningForTheNext(std::optional<int>& piece,
                                                            std::vector<int>& placed) {
    if (!piece)
        return {};
    const std::vector<std::int16_t> heard = dropOnItsPlaceListening(*piece);
    // The piece joins placed before expectPlaced, which checks the last entry and treats the rest
    // as already on the board.
    placed.push_back(*piece);
    expectPlaced(placed);
    piece = newPiece(placed);
    EXPECT_TRUE(piece.has_value()) << "a new piece at the start spot";
    return heard;
}

void GamePlay::expectPlaced(const std::vector<int>& placed) {
    const int piece = placed.back();
    // All placed pieces but the last one, whose silhouettes are left out of the match.
    const std::vector<int> others(placed.begin(), placed.end() - 1);
    // A placed piece should show with its top-left at the top-left of its target box.
    const QPoint spot = targetBox(piece, window_.ratio()).topLeft();
    const auto bestMatch = [&](const QImage& s) { return finder_.match(s, piece, spot, others); };
    const QImage seen =
        window_.waitFor([&](const QImage& s) { return bestMatch(s) >= PieceFinder::kGoodMatch; });
    // The match is checked again on the returned screen, so that a timed-out wait reports a
    // failure naming the piece.
    EXPECT_GE(bestMatch(seen), PieceFinder::kGoodMatch)
        << "piece " << piece << " lies on its place";
}

// The coin is compared where it is fully opaque only: elsewhere the map shows through.
bool coinShown(const QImage& client, int slot, double ratio) {
    // The slot must be a valid index into kCoinSlots.
    const QRect box = platform::devicePixelRect(ui::form1_layout::kCoinSlots[slot].coin, ratio);
    const QImage coin =
        assets::coinPicture(box.size(), ratio).convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int alike = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (qAlpha(coin.pixel(x, y)) != 255)
                continue;
            ++opaque;
            alike += sameColour(client.pixel(box.topLeft() + QPoint(x, y)), coin.pixel(x, y));
        }
    }
    // At least nine tenths of the opaque pixels must match. With 200 opaque pixels the bound is
    // 200*9/10 = 180, so 180 alike passes and 179 fails. A coin with no opaque pixel never counts
    // as shown.
    return opaque > 0 && alike >= opaque * 9 / 10;
}

} // namespace e2e
