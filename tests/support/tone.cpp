#include "tests/support/tone.h"

#include "tests/audio/encoded_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace e2e {
namespace {

constexpr int kToneRate = 44100;
constexpr double kLowestHz = 100;
constexpr double kHighestHz = 4000;
constexpr double kStepHz = 5;
// Slices quieter than this share of the loudest slice's energy are the fading ends of a note,
// or silence, and say nothing reliable about its pitch.
constexpr double kAudibleShare = 0.01;
// An absolute floor, about -50 dB of full scale, so that a silent recording stays silent.
constexpr double kQuietestRms = 100;
constexpr double kSameRatio = 0.03;
// A slice this short cannot tell apart frequencies closer than one over its length: a slice cut
// short by the start of a tone or by a gap in the stream peaks up to that far from the note.
constexpr double kResolutionHz = 1 / kSliceSeconds;

// The power of one frequency in a windowed slice (Goertzel's recurrence).
double powerAt(std::span<const double> slice, int rate, double frequency) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
    double previous = 0;
    double beforePrevious = 0;
    for (const double sample : slice) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious -
           coefficient * previous * beforePrevious;
}

double loudestFrequency(std::span<const double> slice, int rate) {
    double best = kLowestHz;
    double bestPower = -1;
    for (double frequency = kLowestHz; frequency <= kHighestHz; frequency += kStepHz) {
        const double power = powerAt(slice, rate, frequency);
        if (power > bestPower) {
            bestPower = power;
            best = frequency;
        }
    }
    return best;
}

struct Slice {
    std::vector<double> samples; // Hann-windowed
    double energy = 0;
};

std::vector<Slice> slicesOf(std::span<const std::int16_t> samples, int rate) {
    const auto length = static_cast<std::size_t>(kSliceSeconds * rate);
    std::vector<Slice> slices;
    for (std::size_t start = 0; start + length <= samples.size(); start += length) {
        Slice slice;
        for (std::size_t n = 0; n < length; ++n) {
            const double sample = samples[start + n];
            slice.energy += sample * sample;
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (length - 1));
            slice.samples.push_back(sample * hann);
        }
        slices.push_back(std::move(slice));
    }
    return slices;
}

bool near(double a, double b) {
    return std::abs(a - b) <= std::max(kSameRatio * std::max(a, b), kResolutionHz);
}

// Merges sorted values into groups of near neighbours, one median per group of at least
// `fewest` values.
std::vector<double> mergeNeighbours(std::vector<double> values, std::size_t fewest) {
    std::ranges::sort(values);
    std::vector<double> merged;
    std::size_t first = 0;
    for (std::size_t i = 1; i <= values.size(); ++i) {
        if (i == values.size() || !near(values[i - 1], values[i])) {
            if (i - first >= fewest)
                merged.push_back(values[(first + i - 1) / 2]);
            first = i;
        }
    }
    return merged;
}

} // namespace

QByteArray toneWav(double frequency, double seconds, int format) {
    const std::vector<std::uint8_t> bytes =
        soundtest::encoded(soundtest::tones(kToneRate, 1, seconds, frequency), format);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

std::vector<std::int16_t> samplesOf(const audio::SoundClip& clip) {
    std::vector<std::int16_t> samples;
    for (const float sample : clip.samples)
        samples.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    return samples;
}

std::vector<double> dominantFrequencies(std::span<const std::int16_t> samples, int rate,
                                        std::size_t fewestSlices) {
    const std::vector<Slice> slices = slicesOf(samples, rate);
    double loudest = 0;
    for (const Slice& slice : slices)
        loudest = std::max(loudest, slice.energy);
    std::vector<double> found;
    for (const Slice& slice : slices) {
        const double rms = std::sqrt(slice.energy / static_cast<double>(slice.samples.size()));
        if (slice.energy >= kAudibleShare * loudest && rms >= kQuietestRms)
            found.push_back(loudestFrequency(slice.samples, rate));
    }
    return mergeNeighbours(std::move(found), fewestSlices);
}

bool sameFrequencies(std::span<const double> a, std::span<const double> b) {
    const auto covered = [](std::span<const double> these, std::span<const double> by) {
        return std::ranges::all_of(these, [&](double f) {
            return std::ranges::any_of(by, [&](double g) { return near(f, g); });
        });
    };
    return !a.empty() && covered(a, b) && covered(b, a);
}

testing::AssertionResult heardNotes(std::span<const std::int16_t> heard, int rate,
                                    std::span<const double> expected) {
    // On a busy machine the stream through the sound server may run short and click; a slice
    // around a click peaks anywhere, but a note sounds on for several slices.
    constexpr std::size_t kFewestSlicesOfANote = 2;
    const std::vector<double> notes = dominantFrequencies(heard, rate, kFewestSlicesOfANote);
    if (sameFrequencies(notes, expected))
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure() << "heard";
    for (const double note : notes)
        failure << ' ' << note << " Hz";
    return failure << (notes.empty() ? " nothing" : "");
}

testing::AssertionResult
heardAtThisDropOrTheNext(const std::function<std::vector<std::int16_t>()>& drop, int rate,
                         std::span<const double> before, std::span<const double> expected) {
    const std::vector<std::int16_t> heard = drop();
    if (heardNotes(heard, rate, expected))
        return testing::AssertionSuccess();
    if (testing::AssertionResult late = heardNotes(heard, rate, before); !late)
        return late << ", neither the new sound nor the one from before";
    testing::AssertionResult next = heardNotes(drop(), rate, expected);
    if (!next)
        next << " at the drop after, and the sound from before at the first";
    return next;
}

} // namespace e2e
