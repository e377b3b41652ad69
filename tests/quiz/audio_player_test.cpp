/*
 * Checks that the player falls back to the built-in chime whenever the sound file in the current
 * folder is missing, unreadable, not a plain file or not a usable WAV, and that it plays the
 * file's own clip when the file is good. Each test runs inside a temporary working folder entered
 * in SetUp, so the bare file name resolves there. The parameterised suite builds one bad entry per
 * case before play, and the player's lastChoice and lastClip report what it chose.
 */
#include "platform/audio_player.h"
#include "quiz/default_chime.h"
#include "tests/quiz/wav_bytes.h"
#include "tests/temporary_working_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <linux/capability.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Choice = platform::AudioPlayer::Choice;

// A bare name, so the player looks it up relative to whatever the current folder is at each play.
constexpr const char* kSoundFile = "seikai2.wav";

// Truncates any earlier content, so a test that rewrites the file sees only the new bytes.
void writeFile(const std::string& path, const wavtest::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Two-channel 8-bit PCM with 100 data bytes; the rate lets a test tell which of several files was
// read, as with 8000 and 16000 below.
wavtest::Bytes goodWav(std::uint32_t rate = 11025) {
    return wavtest::riff(
        {wavtest::fmt({.channels = 2, .rate = rate, .bits = 8}), wavtest::data(100)});
}

// Root reads a file whatever its mode. While this lives, the calling thread is held to the
// permission bits like any other user, so that a file of mode 000 really cannot be read.
class OrdinaryFileRights {
public:
    // Reads the current capability sets, then clears from the first effective word the two that
    // bypass file read and directory search checks; both bits lie below 32, so the second word is
    // left as it is.
    OrdinaryFileRights() {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header_, reduced);
    }
    // Restores the saved sets, so later tests run with their usual rights.
    ~OrdinaryFileRights() { syscall(SYS_capset, &header_, saved_); }
    // A copy would restore the saved sets a second time.
    OrdinaryFileRights(const OrdinaryFileRights&) = delete;
    OrdinaryFileRights& operator=(const OrdinaryFileRights&) = delete;

private:
    // Version 3 takes two data structs; pid 0 means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

class AudioPlayerTest : public testing::Test {
protected:
    // Every path in these tests is relative, so the test stops here rather than write files into
    // the launch folder.
    void SetUp() override { ASSERT_TRUE(folder_.entered()); }

    // The fallback is confirmed both by the choice and by samples equal to the built-in chime's.
    void expectChime() const {
        EXPECT_EQ(player_.lastChoice(), Choice::Chime);
        EXPECT_EQ(player_.lastClip().samples, quiz::defaultChime().samples);
    }

    test::TemporaryWorkingFolder folder_;
    platform::AudioPlayer player_;
};

// One bad case: its test name, and a function that puts that kind of entry at the path, or nothing
// at all for Missing.
struct BadFile {
    const char* name;
    void (*make)(const std::string& path);
};

class AudioPlayerBadFile : public AudioPlayerTest, public testing::WithParamInterface<BadFile> {};

TEST_P(AudioPlayerBadFile, PlaysTheChimeInstead) {
    GetParam().make(kSoundFile);
    player_.playFile(kSoundFile);
    expectChime();
}

// A good header whose data runs on through a sparse file far larger than any short sound.
void makeVeryLarge(const std::string& path) {
    // The size field claims everything after the 44-byte header, and truncate extends the file
    // with a hole to 64 MiB.
    constexpr off_t kSize = 64 * 1024 * 1024;
    auto header = wavtest::riff({wavtest::fmt({}), {"data", {}, kSize - 44}});
    writeFile(path, header);
    ASSERT_EQ(::truncate(path.c_str(), kSize), 0);
}

// Each case's name becomes the suffix of its test name, such as
// Files/AudioPlayerBadFile.PlaysTheChimeInstead/Fifo.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioPlayerBadFile,
    testing::Values(
        BadFile{"Missing", [](const std::string&) {}},
        BadFile{"Empty", [](const std::string& path) { writeFile(path, {}); }},
        BadFile{"Truncated",
                [](const std::string& path) { writeFile(path, wavtest::cut(goodWav(), 80)); }},
        BadFile{"NotAWav",
                [](const std::string& path) {
                    // Five bytes, too few to hold a RIFF header.
                    writeFile(path, {'h', 'e', 'l', 'l', 'o'});
                }},
        BadFile{"Directory",
                [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); }},
        BadFile{"Fifo",
                [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        BadFile{
            "Device",
            [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
        BadFile{"VeryLarge", makeVeryLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioPlayerTest, AFileThatCannotBeReadGivesTheChime) {
    writeFile(kSoundFile, goodWav());
    // Mode 000 stops a read only for a process without the override capabilities, which the guard
    // on the next line removes.
    ASSERT_EQ(::chmod(kSoundFile, 0), 0);
    OrdinaryFileRights rights;
    // If the open still succeeds, the test stops, because a readable file would make the chime
    // expectation meaningless.
    const int fd = ::open(kSoundFile, O_RDONLY);
    ASSERT_LT(fd, 0) << "the file can still be read, so this case proves nothing";
    // EACCES separates a permission refusal from a file that is absent.
    ASSERT_EQ(errno, EACCES);

    // The guard is still alive, so the player's own open meets the same refusal.
    player_.playFile(kSoundFile);
    expectChime();
}

// The clip keeps the file's format as written: 11025 Hz, two channels, 8 bits and the 100 data
// bytes.
TEST_F(AudioPlayerTest, AGoodFileIsPlayedAsItIs) {
    writeFile(kSoundFile, goodWav());
    player_.playFile(kSoundFile);
    EXPECT_EQ(player_.lastChoice(), Choice::File);
    EXPECT_EQ(player_.lastClip().sampleRate, 11025u);
    EXPECT_EQ(player_.lastClip().channelCount, 2);
    EXPECT_EQ(player_.lastClip().bitsPerSample, 8);
    EXPECT_EQ(player_.lastClip().samples, wavtest::pcm(100));
}

// One player across four plays, so nothing it read before may carry over.
TEST_F(AudioPlayerTest, LooksTheFileUpAfreshInTheCurrentFolderAtEveryPlay) {
    player_.playFile(kSoundFile);
    expectChime();

    writeFile(kSoundFile, goodWav(8000));
    player_.playFile(kSoundFile);
    EXPECT_EQ(player_.lastChoice(), Choice::File);
    EXPECT_EQ(player_.lastClip().sampleRate, 8000u);

    // A second folder with a file of a different rate: the player must find this one, not the file
    // left in the first folder.
    QTemporaryDir other;
    ASSERT_TRUE(QDir::setCurrent(other.path()));
    writeFile(kSoundFile, goodWav(16000));
    player_.playFile(kSoundFile);
    EXPECT_EQ(player_.lastClip().sampleRate, 16000u);

    // Removing the file brings the chime back, even right after a good play.
    ASSERT_EQ(::unlink(kSoundFile), 0);
    player_.playFile(kSoundFile);
    expectChime();
}

} // namespace
