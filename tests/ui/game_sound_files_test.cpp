#include "audio/default_chime.h"
#include "audio/file_sound_player.h"
#include "tests/audio/recording_output.h"
#include "tests/audio/wav_bytes.h"
#include "tests/temporary_working_folder.h"
#include "tests/ui/game_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using wavtest::Bytes;

constexpr const char* kSoundFile = quiz::kCorrectSoundFile;
constexpr std::uint32_t kRate = 22050;

// A mono 16-bit PCM file of 1000 frames.
Bytes goodWav() {
    return wavtest::riff({wavtest::fmt({.rate = kRate}), wavtest::data(2000)});
}

// The file is looked at afresh at every drop: the first drop finds none and gives the chime, the
// second plays what was put there meanwhile. Either way the game goes on to the next question.
// The player waits for each file to be read, so that what it plays does not depend on the
// machine's speed. Which files are refused is the player's own matter (file_sound_player_test).
TEST(SoundFile, PutThereDuringAGameIsPlayedFromTheNextDrop) {
    test::TemporaryWorkingFolder folder;
    ASSERT_TRUE(folder.entered());
    auto output = std::make_unique<soundtest::RecordingOutput>();
    soundtest::RecordingOutput& heard = *output;
    test::GameWindow window(std::make_unique<audio::FileSoundPlayer>(
        std::move(output), audio::loadSoundFile, std::chrono::seconds(10)));
    window.start();
    ASSERT_TRUE(window.dropCurrentPiece());
    ASSERT_EQ(heard.waitForPlays(1).size(), 1u);
    EXPECT_EQ(heard.waitForPlays(1).back()->samples, audio::defaultChime().samples);

    wavtest::writeFile(kSoundFile, goodWav());
    ASSERT_TRUE(window.dropCurrentPiece());
    EXPECT_EQ(window.plays().size(), 2u);
    EXPECT_EQ(window.state().placedCount, 2);
    EXPECT_EQ(window.form().Label2().caption(), "2");
    EXPECT_TRUE(window.currentPiece().isShown());
    const auto played = heard.waitForPlays(2);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played.back()->sampleRate, kRate);
    EXPECT_EQ(played.back()->frameCount(), 1000u);
}

} // namespace
