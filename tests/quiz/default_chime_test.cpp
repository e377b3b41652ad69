/*
 * Checks that the built-in chime is mono 16-bit, lasts between 0.25 and 0.35 seconds, peaks above
 * a tenth but below half of full scale, and is nearly silent at both ends.
 */
#include "quiz/default_chime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Joins each pair of bytes little-endian into a signed 16-bit sample and drops a trailing odd
// byte; for example, 0x00 and 0x80 give -32768.
std::vector<int> samplesOf(const quiz::WavClip& clip) {
    std::vector<int> samples;
    for (std::size_t i = 0; i + 1 < clip.samples.size(); i += 2) {
        samples.push_back(static_cast<std::int16_t>(clip.samples[i] | clip.samples[i + 1] << 8));
    }
    return samples;
}

TEST(DefaultChime, IsAShortSoftMonoSoundThatStartsAndEndsInSilence) {
    const quiz::WavClip chime = quiz::defaultChime();
    ASSERT_EQ(chime.channelCount, 1);
    ASSERT_EQ(chime.bitsPerSample, 16);
    const double seconds = static_cast<double>(chime.frameCount()) / chime.sampleRate;
    EXPECT_GT(seconds, 0.25);
    EXPECT_LT(seconds, 0.35);

    const std::vector<int> samples = samplesOf(chime);
    const auto loudest = std::ranges::max(samples, {}, [](int s) { return std::abs(s); });
    EXPECT_GT(std::abs(loudest), INT16_MAX / 10); // heard
    EXPECT_LT(std::abs(loudest), INT16_MAX / 2);  // but not harsh
    // Under 100 at either end, so the sound neither starts nor stops with a click.
    EXPECT_LT(std::abs(samples.front()), 100);
    EXPECT_LT(std::abs(samples.back()), 100);
}

} // namespace
