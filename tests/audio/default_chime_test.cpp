/*
 * Checks the built-in chime: one channel, 0.25 to 0.35 seconds long, a peak of 0.1 to 0.5, and
 * first and last samples near zero.
 */
#include "audio/default_chime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(DefaultChime, IsAShortSoftMonoSoundThatStartsAndEndsInSilence) {
    const audio::SoundClip chime = audio::defaultChime();
    ASSERT_EQ(chime.channelCount, 1);
    const double seconds = static_cast<double>(chime.frameCount()) / chime.sampleRate;
    EXPECT_GT(seconds, 0.25);
    EXPECT_LT(seconds, 0.35);

    // The projection compares magnitudes, but the sample returned keeps its sign, so abs is
    // applied again below.
    const float loudest = std::ranges::max(chime.samples, {}, [](float s) { return std::abs(s); });
    EXPECT_GT(std::abs(loudest), 0.1f); // heard
    EXPECT_LT(std::abs(loudest), 0.5f); // but not harsh
    EXPECT_LT(std::abs(chime.samples.front()), 0.003f);
    EXPECT_LT(std::abs(chime.samples.back()), 0.003f);
}

} // namespace
