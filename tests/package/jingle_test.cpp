#include "audio/default_chime.h"
#include "audio/sound_loader.h"
#include "packaging/jingle/jingle.h"
#include "packaging/jingle/wav_file.h"
#include "tests/audio/encoded_sound.h"
#include "tests/support/tone.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SampleSound, WrittenAsAFileItReadsBackAsTheSameClip) {
    const audio::SoundClip jingle = jingle::correctJingle();
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("seikai2.wav")).toStdString();
    ASSERT_TRUE(jingle::writeWavFile(path, jingle));

    const audio::LoadedSound read = audio::loadSoundFile(path);
    ASSERT_TRUE(read.clip) << read.refusal;
    EXPECT_EQ(read.clip->sampleRate, jingle.sampleRate);
    EXPECT_EQ(read.clip->channelCount, 1);
    ASSERT_EQ(read.clip->samples.size(), jingle.samples.size());
    for (std::size_t i = 0; i < jingle.samples.size(); ++i)
        ASSERT_NEAR(read.clip->samples[i], jingle.samples[i], 1.0f / 32768) << "sample " << i;
}

std::vector<double> notesOf(const audio::SoundClip& clip) {
    return e2e::dominantFrequencies(e2e::samplesOf(clip), static_cast<int>(clip.sampleRate));
}

TEST(SampleSound, ItsFourNotesAreNoneOfTheBuiltInChimes) {
    const std::vector<double> notes = notesOf(jingle::correctJingle());
    EXPECT_EQ(notes.size(), 4u);
    for (const double chimeNote : notesOf(audio::defaultChime())) {
        for (const double note : notes)
            EXPECT_FALSE(e2e::sameFrequencies(std::vector{chimeNote}, std::vector{note}))
                << chimeNote << " Hz against " << note << " Hz";
    }
}

// The installed package's test tells the sample sound by its notes in a recording, which cuts
// it into slices wherever it happens to start, and counts a note only when it fills more than
// one slice: a click, as a stream that runs short on a busy machine makes, is no note. Each note
// of the sound lasts long enough to count however the recording cuts it.
TEST(SampleSound, ItsNotesAreHeardWhereverARecordingStartsAndAClickIsNoNote) {
    const audio::SoundClip jingle = jingle::correctJingle();
    const std::vector<double> notes = notesOf(jingle);
    const std::vector<std::int16_t> samples = e2e::samplesOf(jingle);
    const auto rate = static_cast<int>(jingle.sampleRate);
    const auto slice = static_cast<std::size_t>(e2e::kSliceSeconds * rate);
    const std::vector<std::int16_t> click =
        e2e::samplesOf(soundtest::tones(jingle.sampleRate, 1, e2e::kSliceSeconds / 4, 2000));
    for (const std::size_t lead : {std::size_t{0}, slice / 4, slice / 2, slice * 3 / 4}) {
        std::vector<std::int16_t> recording(lead);
        recording.insert(recording.end(), samples.begin(), samples.end());
        // In the middle of a slice of its own, after the sound.
        recording.resize((recording.size() / slice + 1) * slice + slice * 3 / 8);
        recording.insert(recording.end(), click.begin(), click.end());
        recording.resize(recording.size() + slice);
        EXPECT_TRUE(e2e::heardNotes(recording, rate, notes))
            << lead * 1000 / jingle.sampleRate << " ms of silence before";
    }
}

} // namespace
