#include "audio/default_chime.h"
#include "tests/support/board.h"
#include "tests/support/game_play.h"
#include "tests/support/main_window_session.h"
#include "tests/support/piece_finder.h"
#include "tests/support/sound_client.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/sound_server.h"
#include "tests/support/tone.h"
#include "tests/support/x_desktop.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <optional>
#include <vector>

namespace e2e {
namespace {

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

// A game on the screen, played by the test.
class GameOnScreen : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(chimeNotes_.size(), 2u); }

    MainWindowSession session_;
    GamePlay game_{session_};
    const std::vector<double> chimeNotes_ = dominantFrequencies(
        samplesOf(audio::defaultChime()), static_cast<int>(audio::defaultChime().sampleRate));
};

TEST_F(GameOnScreen, AStartShowsAPieceThatFollowsThePointer) {
    const std::optional<int> piece = game_.start();
    ASSERT_TRUE(piece.has_value()) << "one piece is recognised at the start spot";

    for (const QPoint pointer : {QPoint(460, 400), QPoint(330, 470)}) {
        const QImage seen = game_.hold(*piece, pointer);
        const QPoint at = cornerWhenHeldAt(pointer, *piece);
        EXPECT_GE(game_.finder().match(seen, *piece, at), PieceFinder::kGoodMatch)
            << "centred on " << pointer.x() << "," << pointer.y();
        EXPECT_LT(game_.finder().match(seen, *piece, startSpot()), PieceFinder::kGoodMatch)
            << "gone from the start spot";
    }
}

// What is heard is judged note by note, in the plain build only (tests/e2e/CMakeLists.txt): the
// sanitizers slow the decoding and the feeding of the sound server enough to change what comes
// out.
TEST_F(GameOnScreen, CorrectDropsSnapIntoPlaceAndTheirSoundReachesTheAudioServer) {
    std::vector<int> placed;
    std::optional<int> piece = game_.start();
    ASSERT_TRUE(piece.has_value());
    // The start loads the sound module, which then connects to the sound server.
    ASSERT_TRUE(waitForSoundClient(session_.run().processId(), kSoundServerTimeout));
    const auto dropListening = [&] { return game_.dropListeningForTheNext(piece, placed); };

    // No sound file in the working folder: the built-in chime.
    const std::vector<std::int16_t> heardFirst = dropListening();
    ASSERT_TRUE(piece.has_value());
    EXPECT_NE(*piece, placed.front());
    EXPECT_TRUE(heardNotes(heardFirst, SoundRecorder::kRate, chimeNotes_)) << "the chime was heard";

    // A sound file put there while the game runs is played from the next drop on.
    std::vector<double> before = chimeNotes_;
    for (const OwnSound& own : kOwnSounds) {
        ASSERT_TRUE(session_.run().putFile(QStringLiteral("seikai2.wav"),
                                           toneWav(own.frequency, 0.3, own.format)));
        const std::vector<double> ownTone = {own.frequency};
        EXPECT_TRUE(heardAtThisDropOrTheNext(dropListening, SoundRecorder::kRate, before, ownTone))
            << "the " << own.what << " file was heard";
        ASSERT_TRUE(piece.has_value());
        before = ownTone;
    }
}

TEST_F(GameOnScreen, TheSoundComesBackAfterTheSoundServerRestarts) {
    std::vector<int> placed;
    std::optional<int> piece = game_.start();
    ASSERT_TRUE(piece.has_value());
    // Connected and heard before the server goes, so that what is heard after it is back comes
    // from a connection made anew, not from a first one that came late.
    ASSERT_TRUE(waitForSoundClient(session_.run().processId(), kSoundServerTimeout))
        << "the program never came to the sound server";
    EXPECT_TRUE(
        heardNotes(game_.dropListeningForTheNext(piece, placed), SoundRecorder::kRate, chimeNotes_))
        << "the chime was heard before the restart";
    ASSERT_TRUE(piece.has_value());

    // While the server is gone the game goes on as before, silently.
    ASSERT_TRUE(crashSoundServer()) << "the sound server is still there";
    game_.dropOnItsPlace(*piece);
    placed.push_back(*piece);
    game_.expectPlaced(placed);
    piece = game_.newPiece(placed);
    ASSERT_TRUE(piece.has_value()) << "the game goes on without the sound server";

    ASSERT_TRUE(waitForSoundServer(kSoundServerTimeout)) << "the sound server did not come back";
    // A drop connects anew; a sound that waited too long for that belongs to no drop and is let
    // go, so on a slow machine it is the drop after, once connected, that is heard.
    std::vector<std::int16_t> heard = game_.dropOnItsPlaceListening(*piece);
    if (!heardNotes(heard, SoundRecorder::kRate, chimeNotes_)) {
        placed.push_back(*piece);
        piece = game_.newPiece(placed);
        ASSERT_TRUE(piece.has_value());
        ASSERT_TRUE(waitForSoundClient(session_.run().processId(), kSoundServerTimeout));
        heard = game_.dropOnItsPlaceListening(*piece);
    }
    EXPECT_TRUE(heardNotes(heard, SoundRecorder::kRate, chimeNotes_))
        << "the chime was heard again";
}

TEST_F(GameOnScreen, ClosingTheWindowWhileItsSoundPlaysEndsTheProgramCleanly) {
    const OwnSound& own = kOwnSounds[0];
    ASSERT_TRUE(session_.run().putFile(QStringLiteral("seikai2.wav"),
                                       toneWav(own.frequency, 3, own.format)));
    const std::optional<int> piece = game_.start();
    ASSERT_TRUE(piece.has_value());
    game_.dropOnItsPlace(*piece);
    game_.expectPlaced({*piece});

    ASSERT_TRUE(closeWindow(session_.window()));
    ASSERT_TRUE(session_.run().waitForExit(kExitTimeout)) << "the program ended";
    EXPECT_FALSE(session_.run().crashed());
    EXPECT_EQ(session_.run().exitCode(), 0);
}

} // namespace
} // namespace e2e
