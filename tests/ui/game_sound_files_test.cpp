#include "platform/audio_player.h"
#include "tests/temporary_working_folder.h"
#include "tests/ui/game_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Choice = platform::AudioPlayer::Choice;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kSoundFile = "seikai2.wav";

void put32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void putTag(Bytes& bytes, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// A mono 16-bit PCM file at 22050 Hz whose data chunk claims dataBytes, holding the first
// heldBytes of them (a ramp).
Bytes wav(std::uint32_t dataBytes, std::uint32_t heldBytes) {
    Bytes bytes;
    putTag(bytes, "RIFF");
    put32(bytes, 36 + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put32(bytes, 1 | 1 << 16); // PCM, one channel
    put32(bytes, 22050);
    put32(bytes, 22050 * 2);
    put32(bytes, 2 | 16 << 16); // two bytes a frame, 16 bits a sample
    putTag(bytes, "data");
    put32(bytes, dataBytes);
    for (std::uint32_t i = 0; i < heldBytes; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    return bytes;
}

void writeFile(const Bytes& bytes) {
    std::ofstream out(kSoundFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

struct SoundFileCase {
    const char* name;
    void (*make)();
    Choice played;
};

class SoundFile : public testing::TestWithParam<SoundFileCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.entered()); }

private:
    test::TemporaryWorkingFolder folder_;
};

// The file is looked at afresh at every drop: the first drop finds none, the second finds what
// was put there meanwhile. Either way the game goes on to the next question.
TEST_P(SoundFile, PutThereDuringAGameIsPlayedWhenGoodAndGivesTheChimeOtherwise) {
    auto real = std::make_unique<platform::AudioPlayer>();
    const platform::AudioPlayer& player = *real;
    test::GameWindow window(std::move(real));
    window.start();
    ASSERT_TRUE(window.dropCurrentPiece());
    EXPECT_EQ(player.lastChoice(), Choice::Chime);

    GetParam().make();
    ASSERT_TRUE(window.dropCurrentPiece());
    EXPECT_EQ(player.lastChoice(), GetParam().played);
    EXPECT_EQ(window.plays().size(), 2u);
    EXPECT_EQ(window.state().placedCount, 2);
    EXPECT_EQ(window.form().Label2().caption(), "2");
    EXPECT_TRUE(window.currentPiece().isShown());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundFile,
    testing::Values(
        SoundFileCase{"Missing", [] {}, Choice::Chime},
        SoundFileCase{"Empty", [] { writeFile({}); }, Choice::Chime},
        SoundFileCase{"Truncated", [] { writeFile(wav(2000, 100)); }, Choice::Chime},
        SoundFileCase{"NotAWav",
                      [] {
                          writeFile({'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
                      },
                      Choice::Chime},
        SoundFileCase{"Directory", [] { ASSERT_EQ(::mkdir(kSoundFile, 0755), 0); }, Choice::Chime},
        SoundFileCase{"Fifo", [] { ASSERT_EQ(::mkfifo(kSoundFile, 0644), 0); }, Choice::Chime},
        // A good header over a sparse file too large for a short sound.
        SoundFileCase{"TooLarge",
                      [] {
                          constexpr auto kSize = platform::AudioPlayer::kMaxFileBytes + 2;
                          writeFile(wav(kSize - 44, 0));
                          ASSERT_EQ(::truncate(kSoundFile, kSize), 0);
                      },
                      Choice::Chime},
        SoundFileCase{"Good", [] { writeFile(wav(2000, 2000)); }, Choice::File}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
