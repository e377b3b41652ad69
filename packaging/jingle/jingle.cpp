#include "packaging/jingle/jingle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace jingle {
namespace {

constexpr std::uint32_t kRate = 44100;
constexpr double kSeconds = 0.8;
constexpr double kPeak = 0.5;                      // of full scale
constexpr double kAttackSeconds = 0.004;           // a softer start than a click
constexpr double kReleaseSeconds = 0.03;           // the ringing is faded out before the end
constexpr double kOvertones[] = {1.0, 0.25, 0.08}; // strength of the 1st, 2nd, 3rd harmonic

struct Note {
    double frequency;
    double start;        // seconds
    double decaySeconds; // time for the note to fall to 1/e
};

// Each note rings on under the next one, as struck bars do; the last one rings longest.
constexpr Note kNotes[] = {
    {523.25, 0.00, 0.10},
    {659.26, 0.09, 0.10},
    {783.99, 0.18, 0.10},
    {1046.50, 0.27, 0.22},
};

void addNote(std::vector<double>& signal, const Note& note) {
    const auto first = static_cast<std::size_t>(note.start * kRate);
    for (std::size_t n = first; n < signal.size(); ++n) {
        const double t = static_cast<double>(n - first) / kRate;
        const double envelope =
            std::min(1.0, t / kAttackSeconds) * std::exp(-t / note.decaySeconds);
        double tone = 0;
        for (std::size_t h = 0; h < std::size(kOvertones); ++h) {
            tone += kOvertones[h] * std::sin(2 * std::numbers::pi * note.frequency *
                                             static_cast<double>(h + 1) * t);
        }
        signal[n] += envelope * tone;
    }
}

void fadeOut(std::vector<double>& signal) {
    const auto frames = static_cast<std::size_t>(kReleaseSeconds * kRate);
    for (std::size_t i = 0; i < frames; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / frames;
    }
}

} // namespace

audio::SoundClip correctJingle() {
    std::vector<double> signal(static_cast<std::size_t>(kSeconds * kRate), 0.0);
    for (const Note& note : kNotes) {
        addNote(signal, note);
    }
    fadeOut(signal);
    double loudest = 0;
    for (const double value : signal) {
        loudest = std::max(loudest, std::abs(value));
    }
    audio::SoundClip clip{kRate, 1, {}};
    for (const double value : signal) {
        clip.samples.push_back(static_cast<float>(kPeak * value / loudest));
    }
    return clip;
}

} // namespace jingle
