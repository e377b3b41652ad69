#include "audio/default_chime.h"
#include "audio/sound_loader.h"
#include "packaging/jingle/jingle.h"
#include "packaging/jingle/wav_file.h"
#include "tests/e2e/tone.h"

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

} // namespace
