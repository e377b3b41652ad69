#include "audio/pulse_output.h"
#include "tests/audio/encoded_sound.h"
#include "tests/support/sound_client.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <span>
#include <unistd.h>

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
    // Connected before its first play, as the program's is by its first drop: a play that waited
    // long for the server would belong to no drop any more, and is dropped.
    audio::PulseOutput output;
    ASSERT_TRUE(waitForSoundClient(::getpid(), 10s));
    SoundRecorder recorder;
    output.play(tone(600, 3));
    std::vector<std::int16_t> heard;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (audibleFor(heard) == 0ms && std::chrono::steady_clock::now() < deadline)
        heard = recorder.recordOneSound(20ms);
    ASSERT_GT(audibleFor(heard), 0ms) << "the long sound plays";
    // What is recorded from here on comes after the new play, but for what the recording still
    // had on its way.
    const std::size_t cut = heard.size();
    output.play(tone(450, 0.3));
    heard = recorder.recordOneSound(5s);

    // The cut itself, a jump from one tone to the other, may add a note of its own.
    const std::vector<double> notes = dominantFrequencies(heard, SoundRecorder::kRate);
    for (const double played : {600.0, 450.0})
        EXPECT_TRUE(std::ranges::any_of(
            notes,
            [&](double note) { return sameFrequencies(std::vector{note}, std::vector{played}); }))
            << played << " Hz was heard";
    const auto afterTheCut = audibleFor(std::span(heard).subspan(cut));
    EXPECT_LT(afterTheCut, 2s) << "the long sound, 3 s, went on after the new one";
    EXPECT_GT(afterTheCut, 250ms) << "the new one is heard whole";
}

} // namespace
} // namespace e2e
