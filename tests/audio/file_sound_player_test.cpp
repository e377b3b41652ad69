#include "audio/default_chime.h"
#include "audio/file_sound_player.h"
#include "tests/audio/encoded_sound.h"
#include "tests/audio/recording_output.h"
#include "tests/audio/system_files.h"
#include "tests/audio/wav_bytes.h"
#include "tests/temporary_working_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace {

using audio::FileSoundPlayer;
using audio::SoundClip;
using Clips = std::vector<std::shared_ptr<const SoundClip>>;

constexpr const char* kSoundFile = quiz::kCorrectSoundFile;
// A wait for a load this long is as good as waiting until it is done.
constexpr std::chrono::milliseconds kUntilLoaded{10'000};

using wavtest::writeFile;

// As editors save: the new file is written beside the old one and renamed over it. Whether
// that worked.
bool replaceFile(const std::string& path, const wavtest::Bytes& bytes) {
    const std::string beside = path + ".new";
    writeFile(beside, bytes);
    std::error_code failure;
    std::filesystem::rename(beside, path, failure);
    return !failure;
}

wavtest::Bytes goodWav(std::uint32_t rate = 22050) {
    return soundtest::encoded(soundtest::tones(rate, 1, 0.05), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

bool isChime(const std::shared_ptr<const SoundClip>& clip) {
    return clip && clip->samples == audio::defaultChime().samples;
}

using FileChange = void (*)(const std::string& path);

// A player in a fresh working folder, its output recorded and its loads of the file counted.
// Loads can be held back, as a slow disk or a long decode holds them.
class SoundPlayerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.entered()); }

    FileSoundPlayer& player(std::chrono::milliseconds loadWait = kUntilLoaded) {
        if (!player_) {
            auto output = std::make_unique<soundtest::RecordingOutput>();
            output_ = output.get();
            player_ = std::make_unique<FileSoundPlayer>(
                std::move(output), [this](const std::string& path) { return load(path); },
                loadWait);
        }
        return *player_;
    }

    Clips waitForPlays(std::size_t count) { return output_->waitForPlays(count); }

    // Plays once more and gives what was played.
    std::shared_ptr<const SoundClip> play() {
        FileSoundPlayer& playing = player();
        const std::size_t before = waitForPlays(0).size();
        playing.playFile(kSoundFile);
        const Clips played = waitForPlays(before + 1);
        return played.size() > before ? played.back() : nullptr;
    }

    // The rate of what the next play plays; 0 when nothing is played.
    std::uint32_t playedRate() {
        const auto played = play();
        return played ? played->sampleRate : 0;
    }

    int waitForLoads(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return loads_ >= count; });
        return loads_;
    }

    void holdLoads(bool held) {
        const std::lock_guard lock(mutex_);
        loadsHeld_ = held;
        changed_.notify_all();
    }

    // Done to the file at the start of every load, after the player has looked at it.
    void changeFileAtLoads(FileChange change) {
        const std::lock_guard lock(mutex_);
        changeAtLoads_ = change;
    }

    test::TemporaryWorkingFolder folder_;
    soundtest::RecordingOutput* output_ = nullptr; // owned by the player

private:
    audio::LoadedSound load(const std::string& path) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !loadsHeld_; });
            if (changeAtLoads_)
                changeAtLoads_(path);
        }
        audio::LoadedSound loaded = audio::loadSoundFile(path);
        const std::lock_guard lock(mutex_);
        ++loads_;
        changed_.notify_all();
        return loaded;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int loads_ = 0;
    bool loadsHeld_ = false;
    FileChange changeAtLoads_ = nullptr;
    std::unique_ptr<FileSoundPlayer> player_; // last: its threads use the members above
};

struct Format {
    const char* name;
    int format;
    std::uint32_t rate;
    std::uint16_t channels;
    float step; // the size of one step of the format, at full scale 1
};

class SoundPlayerFormat : public SoundPlayerTest, public testing::WithParamInterface<Format> {};

TEST_P(SoundPlayerFormat, PlaysTheFileAsItIs) {
    const Format& f = GetParam();
    const SoundClip written = soundtest::tones(f.rate, f.channels, 0.05);
    writeFile(kSoundFile, soundtest::encoded(written, f.format));

    const auto played = play();
    ASSERT_TRUE(played);
    EXPECT_EQ(played->sampleRate, f.rate);
    EXPECT_EQ(played->channelCount, f.channels);
    ASSERT_EQ(played->samples.size(), written.samples.size());
    for (std::size_t i = 0; i < written.samples.size(); ++i)
        ASSERT_NEAR(played->samples[i], written.samples[i], f.step) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundPlayerFormat,
    testing::Values(
        Format{"Unsigned8BitMono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 1, 1.0f / 128},
        Format{"Pcm16BitStereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0f / 32768},
        Format{"Pcm24BitMono", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 1, 1.0f / 8388608},
        Format{"Pcm24BitStereoAt96000", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 96000, 2, 1.0f / 8388608},
        Format{"Pcm32BitStereo", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 22050, 2, 1e-7f},
        Format{"Float32BitStereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 1e-7f},
        Format{"Float64BitMonoAt8000", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 8000, 1, 1e-7f},
        Format{"Extensible16BitMono", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 16000, 1, 1.0f / 32768},
        Format{"Extensible24BitStereo", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 48000, 2,
               1.0f / 8388608},
        Format{"ExtensibleFloatStereoAt192000", SF_FORMAT_WAVEX | SF_FORMAT_FLOAT, 192000, 2,
               1e-7f}),
    [](const auto& info) { return std::string(info.param.name); });

using BadFile = soundtest::SpecialFile;

class SoundPlayerBadFile : public SoundPlayerTest, public testing::WithParamInterface<BadFile> {};

// Each is looked at and refused without waiting on it: a test that blocks runs out of time.
TEST_P(SoundPlayerBadFile, PlaysTheChimeInstead) {
    ASSERT_NO_FATAL_FAILURE(GetParam().make(kSoundFile));
    EXPECT_FALSE(audio::loadSoundFile(kSoundFile).clip);
    EXPECT_TRUE(isChime(play()));
}

// A good header whose data runs on through a sparse file of the given size.
void makeSparse(const std::string& path, std::uintmax_t size) {
    writeFile(path, wavtest::riff({wavtest::fmt({}), {"data", {}, size - 44}}));
    std::filesystem::resize_file(path, size);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundPlayerBadFile,
    testing::Values(
        BadFile{"Missing", [](const std::string&) {}},
        BadFile{"Empty", [](const std::string& path) { writeFile(path, {}); }},
        BadFile{"CutOffInItsData",
                [](const std::string& path) {
                    writeFile(
                        path,
                        wavtest::cut(wavtest::riff({wavtest::fmt({}), wavtest::data(2000)}), 144));
                }},
        BadFile{"CutOffInItsHeader",
                [](const std::string& path) { writeFile(path, wavtest::cut(goodWav(), 30)); }},
        BadFile{"NotAWav",
                [](const std::string& path) {
                    writeFile(path, {'h', 'e', 'l', 'l', 'o'});
                }},
        BadFile{"AnotherKindOfSoundFile",
                [](const std::string& path) {
                    writeFile(path, soundtest::encoded(soundtest::tones(22050, 1, 0.05),
                                                       SF_FORMAT_AIFF | SF_FORMAT_PCM_16));
                }},
        BadFile{
            "Directory",
            [](const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); }},
        BadFile{"JustOverTheCap",
                [](const std::string& path) { makeSparse(path, audio::kMaxSoundFileBytes + 2); }},
        BadFile{"VeryLarge", [](const std::string& path) { makeSparse(path, 64 << 20); }}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(SystemFiles, SoundPlayerBadFile,
                         testing::ValuesIn(soundtest::specialFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundPlayerTest, AFileThatCannotBeReadGivesTheChime) {
    writeFile(kSoundFile, goodWav());
    const soundtest::ReadingDenied denied(kSoundFile); // before the player and its threads
    ASSERT_FALSE(std::ifstream(kSoundFile).is_open())
        << "the file can still be read, so this case proves nothing";

    EXPECT_TRUE(isChime(play()));
}

// The file is read through the system's wide-character calls on Windows: with the narrow ones,
// a path outside the system's code page names no file there.
TEST_F(SoundPlayerTest, ReadsTheFileInAFolderWhosePathHoldsJapaneseCharacters) {
    const QString japanese = QStringLiteral("たろう");
    ASSERT_TRUE(QDir::current().mkdir(japanese));
    ASSERT_TRUE(QDir::setCurrent(japanese));
    writeFile(kSoundFile, goodWav(8000));

    EXPECT_EQ(playedRate(), 8000u);
    const std::string path = QDir::current().absoluteFilePath(kSoundFile).toStdString();
    EXPECT_TRUE(audio::loadSoundFile(path).clip) << path;
}

TEST_F(SoundPlayerTest, NamesABadFileAndTheReasonOnStderrOncePerFile) {
    writeFile(kSoundFile, {'h', 'e', 'l', 'l', 'o'});
    testing::internal::CaptureStderr();
    play();
    play();
    ASSERT_TRUE(replaceFile(kSoundFile, {'w', 'o', 'r', 'l', 'd', '!'}));
    play();
    play();
    const std::string said = testing::internal::GetCapturedStderr();

    ASSERT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    const std::string first = said.substr(0, said.find('\n'));
    EXPECT_NE(first.find(kSoundFile), std::string::npos) << first;
    EXPECT_NE(first.find("chime"), std::string::npos) << first;
    EXPECT_GT(first.size(), std::string("todofuken: seikai2.wav: ; chime").size() + 4)
        << "a reason is given: " << first;
}

TEST_F(SoundPlayerTest, AnUnchangedFileIsReadOnceAndPlayedAtEveryPlay) {
    writeFile(kSoundFile, goodWav());
    player().prepareFile(kSoundFile);
    ASSERT_EQ(waitForLoads(1), 1);

    const auto first = play();
    ASSERT_TRUE(first);
    EXPECT_FALSE(isChime(first));
    EXPECT_EQ(play(), first);
    EXPECT_EQ(play(), first);
    EXPECT_EQ(waitForLoads(1), 1);
}

TEST_F(SoundPlayerTest, AReplacedFileGivesItsNewSoundAtTheNextPlay) {
    writeFile(kSoundFile, goodWav(8000));
    ASSERT_TRUE(play());
    EXPECT_EQ(waitForPlays(1).back()->sampleRate, 8000u);

    ASSERT_TRUE(replaceFile(kSoundFile, goodWav(16000)));
    EXPECT_EQ(playedRate(), 16000u);
    EXPECT_EQ(waitForLoads(2), 2);
}

TEST_F(SoundPlayerTest, LooksTheFileUpAfreshInTheCurrentFolderAtEveryPlay) {
    EXPECT_TRUE(isChime(play()));

    writeFile(kSoundFile, goodWav(8000));
    EXPECT_EQ(playedRate(), 8000u);

    QTemporaryDir other;
    ASSERT_TRUE(QDir::setCurrent(other.path()));
    writeFile(kSoundFile, goodWav(16000));
    EXPECT_EQ(playedRate(), 16000u);

    ASSERT_TRUE(std::filesystem::remove(kSoundFile));
    EXPECT_TRUE(isChime(play()));
}

// The caller is never held up by a load: if a load held the caller, this test would stop in
// playFile, with the load held back, and run out of time.
TEST_F(SoundPlayerTest, ANewFileNotReadyInTimeLeavesTheSoundFromBefore) {
    player(FileSoundPlayer::kLoadWait);
    holdLoads(true);
    writeFile(kSoundFile, goodWav(8000));
    EXPECT_TRUE(isChime(play())) << "nothing from before: the chime";

    holdLoads(false);
    ASSERT_EQ(waitForLoads(1), 1);
    EXPECT_EQ(playedRate(), 8000u);

    holdLoads(true);
    ASSERT_TRUE(replaceFile(kSoundFile, goodWav(16000)));
    EXPECT_EQ(playedRate(), 8000u) << "the file from before";
    EXPECT_EQ(playedRate(), 8000u);

    holdLoads(false);
    ASSERT_EQ(waitForLoads(2), 2);
    EXPECT_EQ(playedRate(), 16000u);
}

// The play waits for a new file's read: one read within the wait is played at that very play,
// where a player that did not wait would play the sound from before. The wait is the tests'
// long one, so that no read on a busy machine misses it; how long the game's own wait is sets how
// soon a new file is heard, not whether the play waits.
TEST_F(SoundPlayerTest, ANewFileReadWithinTheWaitPlaysAtOnce) {
    player();
    ASSERT_TRUE(replaceFile(kSoundFile, goodWav(8000)));
    EXPECT_EQ(playedRate(), 8000u) << "the new file at its first play";
}

struct ChangeWhileRead {
    const char* name;
    FileChange change;
    bool newSoundPlays;
};

class SoundPlayerFileChangedWhileRead : public SoundPlayerTest,
                                        public testing::WithParamInterface<ChangeWhileRead> {};

// Each load finds the file in yet another state than the player saw: a player that loaded until
// the file held still would start load after load until the play's deadline, and the count of
// loads tells. The player waits for the loads, so the machine's speed does not decide the play.
TEST_P(SoundPlayerFileChangedWhileRead, IsReadOncePerStateItWasSeenIn) {
    writeFile(kSoundFile, goodWav(8000));
    changeFileAtLoads(GetParam().change);

    const auto played = play();
    EXPECT_EQ(waitForLoads(1), 1);
    ASSERT_TRUE(played);
    EXPECT_EQ(isChime(played), !GetParam().newSoundPlays);
    changeFileAtLoads(nullptr);
    if (GetParam().newSoundPlays)
        EXPECT_EQ(playedRate(), 16000u) << "the state read is known";
    else
        EXPECT_TRUE(isChime(play()));
    EXPECT_EQ(waitForLoads(1), 1);

    writeFile(kSoundFile, goodWav(8000));
    EXPECT_EQ(playedRate(), 8000u) << "a new state is read";
    EXPECT_EQ(waitForLoads(2), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SoundPlayerFileChangedWhileRead,
    testing::Values(
        ChangeWhileRead{"Vanishes",
                        [](const std::string& path) { EXPECT_TRUE(std::filesystem::remove(path)); },
                        false},
        ChangeWhileRead{
            "IsReplaced",
            [](const std::string& path) { EXPECT_TRUE(replaceFile(path, goodWav(16000))); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundPlayerTest, AnOutputThatDoesNotAnswerNeverHoldsTheCaller) {
    writeFile(kSoundFile, goodWav());
    player();
    output_->hold(true);
    for (int i = 0; i < 3; ++i)
        player().playFile(kSoundFile);
    output_->hold(false);
    EXPECT_FALSE(waitForPlays(1).empty());
}

} // namespace
