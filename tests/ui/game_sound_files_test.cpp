#include "audio/default_chime.h"
#include "audio/file_sound_player.h"
#include "tests/audio/recording_output.h"
#include "tests/audio/wav_bytes.h"
#include "tests/temporary_working_folder.h"
#include "tests/ui/game_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using wavtest::Bytes;

constexpr const char* kSoundFile = quiz::kCorrectSoundFile;
constexpr std::uint32_t kRate = 22050;

enum class Played { Chime, File };

// A mono 16-bit PCM file whose data chunk claims dataBytes, holding the first heldBytes of them.
Bytes wav(std::uint32_t dataBytes, std::uint32_t heldBytes) {
    return wavtest::riff(
        {wavtest::fmt({.rate = kRate}), {"data", wavtest::pcm(heldBytes), dataBytes}});
}

void writeFile(const Bytes& bytes) {
    wavtest::writeFile(kSoundFile, bytes);
}

struct SoundFileCase {
    const char* name;
    void (*make)();
    Played played;
};

class SoundFile : public testing::TestWithParam<SoundFileCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.entered()); }

private:
    test::TemporaryWorkingFolder folder_;
};

// The file is looked at afresh at every drop: the first drop finds none, the second finds what
// was put there meanwhile. Either way the game goes on to the next question. The player waits
// for each file to be read, so that what it plays does not depend on the machine's speed.
TEST_P(SoundFile, PutThereDuringAGameIsPlayedWhenGoodAndGivesTheChimeOtherwise) {
    auto output = std::make_unique<soundtest::RecordingOutput>();
    soundtest::RecordingOutput& heard = *output;
    test::GameWindow window(std::make_unique<audio::FileSoundPlayer>(
        std::move(output), audio::loadSoundFile, std::chrono::seconds(10)));
    window.start();
    ASSERT_TRUE(window.dropCurrentPiece());
    ASSERT_EQ(heard.waitForPlays(1).size(), 1u);
    EXPECT_EQ(heard.waitForPlays(1).back()->samples, audio::defaultChime().samples);

    GetParam().make();
    ASSERT_TRUE(window.dropCurrentPiece());
    EXPECT_EQ(window.plays().size(), 2u);
    EXPECT_EQ(window.state().placedCount, 2);
    EXPECT_EQ(window.form().Label2().caption(), "2");
    EXPECT_TRUE(window.currentPiece().isShown());
    const auto played = heard.waitForPlays(2);
    ASSERT_EQ(played.size(), 2u);
    if (GetParam().played == Played::Chime) {
        EXPECT_EQ(played.back()->samples, audio::defaultChime().samples);
    } else {
        EXPECT_EQ(played.back()->sampleRate, kRate);
        EXPECT_EQ(played.back()->frameCount(), 1000u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundFile,
    testing::Values(
        SoundFileCase{"Missing", [] {}, Played::Chime},
        SoundFileCase{"Empty", [] { writeFile({}); }, Played::Chime},
        SoundFileCase{"Truncated", [] { writeFile(wav(2000, 100)); }, Played::Chime},
        SoundFileCase{"NotAWav",
                      [] {
                          writeFile({'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
                      },
                      Played::Chime},
        SoundFileCase{"Directory", [] { ASSERT_EQ(::mkdir(kSoundFile, 0755), 0); }, Played::Chime},
        SoundFileCase{"Fifo", [] { ASSERT_EQ(::mkfifo(kSoundFile, 0644), 0); }, Played::Chime},
        // A good header over a sparse file too large for a short sound.
        SoundFileCase{"TooLarge",
                      [] {
                          constexpr auto kSize = audio::kMaxSoundFileBytes + 2;
                          writeFile(wav(kSize - 44, 0));
                          ASSERT_EQ(::truncate(kSoundFile, kSize), 0);
                      },
                      Played::Chime},
        SoundFileCase{"Good", [] { writeFile(wav(2000, 2000)); }, Played::File}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
