#include "quiz/default_chime.h"
#include "tests/e2e/game_play.h"
#include "tests/e2e/main_window_session.h"
#include "tests/e2e/piece_finder.h"
#include "tests/e2e/sound_recorder.h"
#include "tests/e2e/tone.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace e2e {
namespace {

constexpr double kOwnToneHz = 600; // well apart from the notes of the built-in chime

// A game on the screen, played by the test.
class GameOnScreen : public testing::Test {
protected:
    MainWindowSession session_;
    GamePlay game_{session_};
};

TEST_F(GameOnScreen, AStartShowsAPieceThatFollowsThePointer) {
    const std::optional<int> piece = game_.start();
    ASSERT_TRUE(piece.has_value()) << "one piece is recognised at the start spot";

    for (const QPoint pointer : {QPoint(460, 400), QPoint(330, 470)}) {
        const QImage seen = game_.hold(*piece, pointer);
        const QPoint at = GamePlay::cornerWhenHeldAt(pointer, *piece);
        EXPECT_GE(game_.finder().match(seen, *piece, at), PieceFinder::kGoodMatch)
            << "centred on " << pointer.x() << "," << pointer.y();
        EXPECT_LT(game_.finder().match(seen, *piece, PieceFinder::startSpot()),
                  PieceFinder::kGoodMatch)
            << "gone from the start spot";
    }
}

TEST_F(GameOnScreen, CorrectDropsSnapIntoPlaceAndTheirSoundReachesTheAudioServer) {
    const std::vector<std::int16_t> chime = samplesOf(quiz::defaultChime());
    const std::vector<double> chimeNotes =
        dominantFrequencies(chime, static_cast<int>(quiz::defaultChime().sampleRate));
    ASSERT_EQ(chimeNotes.size(), 2u);

    std::vector<int> placed;
    const std::optional<int> first = game_.start();
    ASSERT_TRUE(first.has_value());

    // No sound file in the working folder: the built-in chime.
    const std::vector<std::int16_t> heardFirst = game_.dropOnItsPlaceListening(*first);
    placed.push_back(*first);
    game_.expectPlaced(placed);
    const std::optional<int> second = game_.newPiece(placed);
    ASSERT_TRUE(second.has_value()) << "a new piece at the start spot";
    EXPECT_NE(*second, *first);
    EXPECT_TRUE(sameFrequencies(dominantFrequencies(heardFirst, SoundRecorder::kRate), chimeNotes))
        << "the chime was heard";

    // A sound file put there while the game runs is played from the next drop on.
    session_.run().putFile(QStringLiteral("seikai2.wav"), toneWav(kOwnToneHz, 0.3));
    const std::vector<std::int16_t> heardSecond = game_.dropOnItsPlaceListening(*second);
    placed.push_back(*second);
    game_.expectPlaced(placed);
    EXPECT_TRUE(game_.newPiece(placed).has_value());
    const std::vector<double> ownTone = {kOwnToneHz};
    EXPECT_TRUE(sameFrequencies(dominantFrequencies(heardSecond, SoundRecorder::kRate), ownTone))
        << "our own file was heard";
}

} // namespace
} // namespace e2e
