/*
 * Plays the game for the end-to-end tests through a MainWindowSession. The pointer is moved and
 * clicked, then screenshots are waited for until a PieceFinder sees the expected piece where it
 * should be. A game begins with start, and each later piece comes from newPiece, given the pieces
 * already placed. Drops either click silently or record the sound the click sets off.
 */
#include "tests/e2e/game_play.h"

#include "platform/twips.h"
#include "quiz/prefecture_table.h"
#include "tests/e2e/sound_recorder.h"
#include "tests/e2e/x_desktop.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

constexpr auto kSoundTimeout = 5s;

} // namespace

// The finder is built from a grab taken at construction, so the session's window must already be
// showing.
GamePlay::GamePlay(MainWindowSession& session) : session_(session), finder_(session.grab()) {}

std::optional<int> GamePlay::start() {
    // Clicking the start button deals the first piece, and no piece has been placed yet.
    session_.clickAt(MainWindowSession::centreOf(ui::form1_layout::kCommand1));
    return newPiece({});
}

std::optional<int> GamePlay::newPiece(const std::vector<int>& placed) {
    const auto recognised = [&](const QImage& s) {
        return finder_.recognise(s, PieceFinder::startSpot(), placed);
    };
    // The screenshot the wait accepted is recognised once more to give the piece number, so the
    // answer comes from the same image the wait judged.
    return recognised(session_.waitFor([&](const QImage& s) { return recognised(s).has_value(); }));
}

QImage GamePlay::hold(int piece, QPoint pointer) {
    session_.moveTo(pointer);
    const QPoint at = cornerWhenHeldAt(pointer, piece);
    // Returns the first screenshot on which the piece is drawn at the corner it should take under
    // the pointer.
    return session_.waitFor(
        [&](const QImage& s) { return finder_.match(s, piece, at) >= PieceFinder::kGoodMatch; });
}

void GamePlay::dropOnItsPlace(int piece) {
    session_.clickAt(targetCentre(piece));
}

std::vector<std::int16_t> GamePlay::dropOnItsPlaceListening(int piece) {
    // The pointer is moved before the recorder starts, and the recorder starts before the click,
    // so the drop's sound falls inside the recording.
    session_.moveTo(targetCentre(piece));
    SoundRecorder recorder;
    clickLeft();
    return recorder.recordOneSound(kSoundTimeout);
}

void GamePlay::expectPlaced(const std::vector<int>& placed) {
    const int piece = placed.back();
    // Only the last piece is checked. The earlier ones are passed to the matcher as already lying
    // on the board.
    const std::vector<int> others(placed.begin(), placed.end() - 1);
    const QPoint target = PieceFinder::targetBox(piece).topLeft();
    // Painting may lag the click, so the wait polls. The match is then checked again on the
    // returned image so that a timeout shows up as a failed expectation.
    const QImage seen = session_.waitFor([&](const QImage& s) {
        return finder_.match(s, piece, target, others) >= PieceFinder::kGoodMatch;
    });
    EXPECT_GE(finder_.match(seen, piece, target, others), PieceFinder::kGoodMatch)
        << "piece " << piece << " lies on its place";
}

QPoint GamePlay::targetCentre(int piece) {
    return PieceFinder::targetBox(piece).center();
}

// The piece's box is moved by half its size in twips, then put on the nearest pixel.
QPoint GamePlay::cornerWhenHeldAt(QPoint pointer, int piece) {
    // The half width and half height are taken in float, so an odd size in twips is not rounded
    // before converting back to pixels.
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    return {platform::twipsToPixels(platform::pixelsToTwips(pointer.x()) - row.width / 2.0f),
            platform::twipsToPixels(platform::pixelsToTwips(pointer.y()) - row.height / 2.0f)};
}

} // namespace e2e
