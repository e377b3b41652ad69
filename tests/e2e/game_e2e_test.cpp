#include "quiz/default_chime.h"
#include "tests/e2e/main_window_session.h"
#include "tests/e2e/piece_finder.h"
#include "tests/e2e/sound_recorder.h"
#include "tests/e2e/tone.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace e2e {
namespace {

namespace layout = ui::form1_layout;

constexpr double kOwnToneHz = 600; // well apart from the notes of the built-in chime
constexpr auto kSoundTimeout = 5s;

// The pixel nearest the middle of a piece's place on the map.
QPoint targetCentre(int piece) {
    return PieceFinder::targetBox(piece).center();
}

// A game on the screen: the session with a picture of the bare map taken before any piece
// came, to tell the pieces' ink from the map's own.
class GameOnScreen : public testing::Test {
protected:
    GameOnScreen() : finder_(session_.grab()) {}

    // Clicks the start button and waits for the new piece at the start spot.
    std::optional<int> start() {
        session_.clickAt(MainWindowSession::centreOf(layout::kCommand1));
        return newPiece({});
    }

    std::optional<int> newPiece(const std::vector<int>& placed) {
        const auto recognised = [&](const QImage& s) {
            return finder_.recognise(s, PieceFinder::startSpot(), placed);
        };
        return recognised(
            session_.waitFor([&](const QImage& s) { return recognised(s).has_value(); }));
    }

    // Drops the piece on its place and returns what the audio server played meanwhile.
    std::vector<std::int16_t> dropOnItsPlace(int piece) {
        session_.moveTo(targetCentre(piece));
        SoundRecorder recorder;
        clickLeft();
        return recorder.recordOneSound(kSoundTimeout);
    }

    void expectPlaced(const std::vector<int>& placed) {
        const int piece = placed.back();
        const std::vector<int> others(placed.begin(), placed.end() - 1);
        const QPoint target = PieceFinder::targetBox(piece).topLeft();
        const QImage seen = session_.waitFor([&](const QImage& s) {
            return finder_.match(s, piece, target, others) >= PieceFinder::kGoodMatch;
        });
        EXPECT_GE(finder_.match(seen, piece, target, others), PieceFinder::kGoodMatch)
            << "piece " << piece << " lies on its place";
    }

    MainWindowSession session_;
    PieceFinder finder_;
};

TEST_F(GameOnScreen, AStartShowsAPieceThatFollowsThePointer) {
    const std::optional<int> piece = start();
    ASSERT_TRUE(piece.has_value()) << "one piece is recognised at the start spot";

    for (const QPoint pointer : {QPoint(460, 400), QPoint(330, 470)}) {
        session_.moveTo(pointer);
        const QPoint at = PieceFinder::centredOn(pointer, *piece);
        const QImage seen = session_.waitFor([&](const QImage& s) {
            return finder_.match(s, *piece, at) >= PieceFinder::kGoodMatch;
        });
        EXPECT_GE(finder_.match(seen, *piece, at), PieceFinder::kGoodMatch)
            << "centred on " << pointer.x() << "," << pointer.y();
        EXPECT_LT(finder_.match(seen, *piece, PieceFinder::startSpot()), PieceFinder::kGoodMatch)
            << "gone from the start spot";
    }
}

TEST_F(GameOnScreen, CorrectDropsSnapIntoPlaceAndTheirSoundReachesTheAudioServer) {
    const std::vector<std::int16_t> chime = samplesOf(quiz::defaultChime());
    const std::vector<double> chimeNotes =
        dominantFrequencies(chime, static_cast<int>(quiz::defaultChime().sampleRate));
    ASSERT_EQ(chimeNotes.size(), 2u);

    std::vector<int> placed;
    const std::optional<int> first = start();
    ASSERT_TRUE(first.has_value());

    // No sound file in the working folder: the built-in chime.
    const std::vector<std::int16_t> heardFirst = dropOnItsPlace(*first);
    placed.push_back(*first);
    expectPlaced(placed);
    const std::optional<int> second = newPiece(placed);
    ASSERT_TRUE(second.has_value()) << "a new piece at the start spot";
    EXPECT_NE(*second, *first);
    EXPECT_TRUE(sameFrequencies(dominantFrequencies(heardFirst, SoundRecorder::kRate), chimeNotes))
        << "the chime was heard";

    // A sound file put there while the game runs is played from the next drop on.
    session_.run().putFile(QStringLiteral("seikai2.wav"), toneWav(kOwnToneHz, 0.3));
    const std::vector<std::int16_t> heardSecond = dropOnItsPlace(*second);
    placed.push_back(*second);
    expectPlaced(placed);
    EXPECT_TRUE(newPiece(placed).has_value());
    const std::vector<double> ownTone = {kOwnToneHz};
    EXPECT_TRUE(sameFrequencies(dominantFrequencies(heardSecond, SoundRecorder::kRate), ownTone))
        << "our own file was heard";
}

} // namespace
} // namespace e2e
