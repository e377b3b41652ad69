#include "audio/default_chime.h"
#include "quiz/prefecture_table.h"
#include "tests/support/game_play.h"
#include "tests/support/main_window_session.h"
#include "tests/support/map_background.h"
#include "tests/support/seam_check.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/tone.h"
#include "tests/support/x11_map_times.h"
#include "tests/support/x_desktop.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <optional>
#include <vector>

// The Windows game as a Windows player installs it, run by Wine on the private X server and
// sound server and played with real pointer events: installed_game_test.sh installs it into a
// prefix that shows Windows programs at 144 dots per inch (Windows's 150 %) and names its folder
// here. The steps are the Linux end-to-end tests', at the ratio the game is shown at.
namespace e2e {
namespace {

constexpr double kRatio = 1.5;
// Wine starts its own services with the first program of the prefix.
constexpr auto kWineStart = std::chrono::seconds(60);
constexpr auto kMapNoticeTimeout = 5s;
constexpr auto kExitTimeout = 10s;
constexpr double kOwnTone = 600;

// The installed program, started by Wine in its folder, as its Start-menu entry starts it; a
// test without it fails at once.
class InstalledWindowsGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(game_.workingFolder + "/todofuken.exe"))
            << "TODOFUKEN_WINE_GAME_FOLDER names no installed game: \""
            << game_.workingFolder.toStdString() << "\"; run the test with installed_game_test.sh";
    }

    const Launch game_ = {QStringLiteral("wine"),
                          qEnvironmentVariable("TODOFUKEN_WINE_GAME_FOLDER"),
                          {QStringLiteral("todofuken.exe")},
                          kWineStart};
};

QRect scaled(const QRect& rect, double ratio) {
    return {rect.topLeft() * ratio, rect.size() * ratio};
}

TEST_F(InstalledWindowsGame, HandsOverOnTimeSwitchesTheMapAndPlacesPiecesExactlyAt150Percent) {
    movePointer({0, 0});
    const x11::MapTimes maps;
    std::optional<WindowId> title;
    std::optional<QRect> titleClient;
    bool mainWithTheTitle = false;
    MainWindowSession session(game_, [&] {
        if (title)
            return;
        title = shownWindow(kTitleCaption);
        if (title) {
            titleClient = clientRect(*title);
            mainWithTheTitle = windowShown(kMainCaption);
        }
    });
    ASSERT_NE(session.window(), 0u);
    ASSERT_TRUE(title.has_value()) << "the title window showed";
    EXPECT_FALSE(mainWithTheTitle) << "the title window comes first, alone";
    EXPECT_EQ(titleClient, scaled(kTitleClient, kRatio));
    EXPECT_DOUBLE_EQ(session.ratio(), kRatio) << "Windows's 150 % is Qt's device pixel ratio";

    const auto titleMapped = maps.mappedAt(*title, kMapNoticeTimeout);
    const auto mainMapped = maps.mappedAt(session.window(), kMapNoticeTimeout);
    ASSERT_TRUE(titleMapped && mainMapped) << "the X server told both windows' maps";
    EXPECT_GE(*mainMapped - session.run().startedAt(), kNominalHandOver)
        << "the hand-over waits for the whole animation";
    // The animation's clock starts a moment before the title window is mapped: some 20 ms here,
    // more on a busy machine.
    EXPECT_GE(*mainMapped - *titleMapped, kNominalHandOver - kHandOverSlack / 2);
    EXPECT_LE(*mainMapped - *titleMapped, kNominalHandOver + kHandOverSlack);
    EXPECT_TRUE(waitUntil([] { return !windowShown(kTitleCaption); }, kMapNoticeTimeout))
        << "the title window goes after the hand-over";

    expectTheMapButtonsToSwitchTheMap(session);
    EXPECT_TRUE(placedPiecesCoverTheirPrefectures(
        session, QDir::current().absoluteFilePath(QStringLiteral("wine_150_percent.png"))));

    ASSERT_TRUE(closeWindow(session.window()));
    ASSERT_TRUE(session.run().waitForExit(kExitTimeout)) << "the program ended";
    EXPECT_EQ(session.run().exitCode(), 0);
}

// Without a sound file in its folder the game plays its chime; with one put there, that file.
// The game is played to its end, which earns the first coin.
TEST_F(InstalledWindowsGame, AWholeGameIsHeardThroughWinesSoundDriverAndEarnsACoin) {
    const QString soundFile = game_.workingFolder + "/seikai2.wav";
    ASSERT_TRUE(!QFile::exists(soundFile) || QFile::remove(soundFile));
    const audio::SoundClip chime = audio::defaultChime();
    const std::vector<double> chimeNotes =
        dominantFrequencies(samplesOf(chime), static_cast<int>(chime.sampleRate));
    const std::vector<double> ownTone = {kOwnTone};

    MainWindowSession session(game_);
    GamePlay game(session);
    std::optional<int> piece = game.start();
    ASSERT_TRUE(piece.has_value());
    std::vector<int> placed;
    const auto dropListening = [&] { return game.dropListeningForTheNext(piece, placed); };
    EXPECT_TRUE(heardNotes(dropListening(), SoundRecorder::kRate, chimeNotes))
        << "the chime was heard";
    ASSERT_TRUE(session.run().putFile(QStringLiteral("seikai2.wav"),
                                      toneWav(kOwnTone, 0.3, SF_FORMAT_WAV | SF_FORMAT_PCM_16)));
    EXPECT_TRUE(heardAtThisDropOrTheNext(dropListening, SoundRecorder::kRate, chimeNotes, ownTone))
        << "the file put in the game's folder was heard";

    while (piece && placed.size() + 1 < quiz::kPrefectureCount) {
        game.dropOnItsPlace(*piece);
        placed.push_back(*piece);
        game.expectPlaced(placed);
        piece = game.newPiece(placed);
    }
    ASSERT_TRUE(piece.has_value()) << "no new piece after " << placed.size() << " pieces";
    game.dropOnItsPlace(*piece);
    const QImage seen = session.waitFor([](const QImage& s) { return coinShown(s, 0, kRatio); });
    EXPECT_TRUE(coinShown(seen, 0, kRatio)) << "the finished game shows the first coin";
}

} // namespace
} // namespace e2e
