#include "audio/pulse_output.h"
#include "tests/audio/encoded_sound.h"
#include "tests/e2e/sound_recorder.h"
#include "tests/e2e/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// How long the recording was audible, in 10 ms steps.
std::chrono::milliseconds audibleFor(std::span<const std::int16_t> samples) {
    constexpr std::size_t kStep = SoundRecorder::kRate / 100;
    std::chrono::milliseconds audible{0};
    for (std::size_t start = 0; start + kStep <= samples.size(); start += kStep) {
        const auto loudest = std::ranges::max(samples.subspan(start, kStep), {},
                                              [](std::int16_t s) { return std::abs(s); });
        if (std::abs(loudest) > 1000)
            audible += 10ms;
    }
    return audible;
}

std::shared_ptr<const audio::SoundClip> tone(double frequency, double seconds) {
    return std::make_shared<const audio::SoundClip>(
        soundtest::tones(44100, 2, seconds, frequency, frequency));
}

TEST(PulseOutputOnTheServer, PlaysAClipAndANewPlayCutsOffTheOneStillPlaying) {
    // Made well before its first play, as the program makes it when it loads its sound: a play
    // that waited long for the server would belong to no drop any more, and is dropped.
    audio::PulseOutput output;
    SoundRecorder recorder;
    std::this_thread::sleep_for(1s);
    output.play(tone(600, 3));
    std::this_thread::sleep_for(300ms);
    output.play(tone(450, 0.3));
    const std::vector<std::int16_t> heard = recorder.recordOneSound(5s);

    // The cut itself, a jump from one tone to the other, may add a note of its own.
    const std::vector<double> notes = dominantFrequencies(heard, SoundRecorder::kRate);
    for (const double played : {600.0, 450.0})
        EXPECT_TRUE(std::ranges::any_of(
            notes,
            [&](double note) { return sameFrequencies(std::vector{note}, std::vector{played}); }))
            << played << " Hz was heard";
    EXPECT_LT(audibleFor(heard), 1s) << "the long sound went on after the new one";
    EXPECT_GT(audibleFor(heard), 400ms);
}

} // namespace
} // namespace e2e
