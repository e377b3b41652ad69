#include "packaging/jingle/jingle.h"
#include "packaging/jingle/wav_file.h"
#include "quiz/default_chime.h"
#include "quiz/wav_clip.h"
#include "tests/e2e/tone.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SampleSound, WrittenAsAFileItReadsBackAsTheSameClip) {
    const quiz::WavClip jingle = jingle::correctJingle();
    const auto read = quiz::parseWavClip(jingle::wavFileBytes(jingle));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->sampleRate, jingle.sampleRate);
    EXPECT_EQ(read->channelCount, 1);
    EXPECT_EQ(read->bitsPerSample, 16);
    EXPECT_EQ(read->samples, jingle.samples);
}

std::vector<double> notesOf(const quiz::WavClip& clip) {
    return e2e::dominantFrequencies(e2e::samplesOf(clip), static_cast<int>(clip.sampleRate));
}

TEST(SampleSound, ItsFourNotesAreNoneOfTheBuiltInChimes) {
    const std::vector<double> notes = notesOf(jingle::correctJingle());
    EXPECT_EQ(notes.size(), 4u);
    for (const double chimeNote : notesOf(quiz::defaultChime())) {
        for (const double note : notes)
            EXPECT_FALSE(e2e::sameFrequencies(std::vector{chimeNote}, std::vector{note}))
                << chimeNote << " Hz against " << note << " Hz";
    }
}

} // namespace
