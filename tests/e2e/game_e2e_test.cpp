#include "audio/default_chime.h"
#include "platform/placement.h"
#include "quiz/prefecture_table.h"
#include "tests/e2e/main_window_session.h"
#include "tests/e2e/piece_finder.h"
#include "tests/e2e/sound_recorder.h"
#include "tests/e2e/sound_server.h"
#include "tests/e2e/tone.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <optional>
#include <span>
#include <vector>

namespace e2e {
namespace {

namespace layout = ui::form1_layout;

constexpr auto kSoundTimeout = 5s;
constexpr auto kSoundServerTimeout = 10s;
constexpr auto kExitTimeout = 5s;

// Sound files as editors save them, each a tone well apart from the others and from the notes
// of the built-in chime.
struct OwnSound {
    const char* what;
    int format;
    double frequency;
};
constexpr OwnSound kOwnSounds[] = {
    {"16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 600},
    {"24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 450},
    {"32-bit float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 750},
};

// Where the top-left corner of a piece centred on the pointer is drawn: the piece's box is
// moved by half its size in twips, then put on the nearest pixel.
QPoint centredOn(QPoint pointer, int piece) {
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    return {platform::twipsToPixels(platform::pixelsToTwips(pointer.x()) - row.width / 2.0f),
            platform::twipsToPixels(platform::pixelsToTwips(pointer.y()) - row.height / 2.0f)};
}

// Whether the notes heard are those expected; what was heard when they are not.
testing::AssertionResult heardNotes(std::span<const std::int16_t> heard,
                                    std::span<const double> expected) {
    const std::vector<double> notes = dominantFrequencies(heard, SoundRecorder::kRate);
    if (sameFrequencies(notes, expected))
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure() << "heard";
    for (const double note : notes)
        failure << ' ' << note << " Hz";
    return failure << (notes.empty() ? " nothing" : "");
}

// The pixel nearest the middle of a piece's place on the map.
QPoint targetCentre(int piece) {
    return PieceFinder::targetBox(piece).center();
}

// A game on the screen: the session with a picture of the bare map taken before any piece
// came, to tell the pieces' ink from the map's own.
class GameOnScreen : public testing::Test {
protected:
    GameOnScreen() : finder_(session_.grab()) {}

    void SetUp() override { ASSERT_EQ(chimeNotes_.size(), 2u); }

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
    const std::vector<double> chimeNotes_ = dominantFrequencies(
        samplesOf(audio::defaultChime()), static_cast<int>(audio::defaultChime().sampleRate));
};

TEST_F(GameOnScreen, AStartShowsAPieceThatFollowsThePointer) {
    const std::optional<int> piece = start();
    ASSERT_TRUE(piece.has_value()) << "one piece is recognised at the start spot";

    for (const QPoint pointer : {QPoint(460, 400), QPoint(330, 470)}) {
        session_.moveTo(pointer);
        const QPoint at = centredOn(pointer, *piece);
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
    std::vector<int> placed;
    std::optional<int> piece = start();
    ASSERT_TRUE(piece.has_value());

    // No sound file in the working folder: the built-in chime.
    const std::vector<std::int16_t> heardFirst = dropOnItsPlace(*piece);
    placed.push_back(*piece);
    expectPlaced(placed);
    piece = newPiece(placed);
    ASSERT_TRUE(piece.has_value()) << "a new piece at the start spot";
    EXPECT_NE(*piece, placed.front());
    EXPECT_TRUE(heardNotes(heardFirst, chimeNotes_)) << "the chime was heard";

    // A sound file put there while the game runs is played from the next drop on.
    for (const OwnSound& own : kOwnSounds) {
        session_.run().putFile(QStringLiteral("seikai2.wav"),
                               toneWav(own.frequency, 0.3, own.format));
        const std::vector<std::int16_t> heard = dropOnItsPlace(*piece);
        placed.push_back(*piece);
        expectPlaced(placed);
        piece = newPiece(placed);
        ASSERT_TRUE(piece.has_value());
        const double ownTone[] = {own.frequency};
        EXPECT_TRUE(heardNotes(heard, ownTone)) << "the " << own.what << " file was heard";
    }
}

TEST_F(GameOnScreen, TheSoundComesBackAfterTheSoundServerRestarts) {
    std::vector<int> placed;
    std::optional<int> piece = start();
    ASSERT_TRUE(piece.has_value());
    dropOnItsPlace(*piece);
    placed.push_back(*piece);
    piece = newPiece(placed);
    ASSERT_TRUE(piece.has_value());

    // While the server is gone the game goes on as before, silently.
    crashSoundServer();
    session_.moveTo(targetCentre(*piece));
    clickLeft();
    placed.push_back(*piece);
    expectPlaced(placed);
    piece = newPiece(placed);
    ASSERT_TRUE(piece.has_value()) << "the game goes on without the sound server";

    ASSERT_TRUE(waitForSoundServer(kSoundServerTimeout)) << "the sound server did not come back";
    const std::vector<std::int16_t> heard = dropOnItsPlace(*piece);
    EXPECT_TRUE(heardNotes(heard, chimeNotes_)) << "the chime was heard again";
}

TEST_F(GameOnScreen, ClosingTheWindowWhileItsSoundPlaysEndsTheProgramCleanly) {
    const OwnSound& own = kOwnSounds[0];
    session_.run().putFile(QStringLiteral("seikai2.wav"), toneWav(own.frequency, 3, own.format));
    const std::optional<int> piece = start();
    ASSERT_TRUE(piece.has_value());
    session_.moveTo(targetCentre(*piece));
    clickLeft();
    expectPlaced({*piece});

    closeWindow(session_.window());
    ASSERT_TRUE(session_.run().waitForExit(kExitTimeout)) << "the program ended";
    EXPECT_FALSE(session_.run().crashed());
    EXPECT_EQ(session_.run().exitCode(), 0);
}

} // namespace
} // namespace e2e
