#include "audio/default_chime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace audio {

namespace {

constexpr std::uint32_t kRate = 22050;
constexpr double kNoteSeconds = 0.15;
constexpr double kLoudness = 0.3;      // of full scale, to stay soft
constexpr double kFadeSeconds = 0.005; // fades this short in and out are heard as no click
constexpr double kDecayPerSecond = 18.0;
constexpr double kNotes[] = {880.0, 1318.5}; // A5, then the E6 above it

// A sine that rises quickly, dies away and fades to silence, so neither end clicks.
void appendNote(SoundClip& clip, double frequency) {
    const auto frames = static_cast<int>(kNoteSeconds * kRate);
    for (int n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double fade = std::min({1.0, t / kFadeSeconds, (kNoteSeconds - t) / kFadeSeconds});
        const double envelope = fade * std::exp(-kDecayPerSecond * t);
        clip.samples.push_back(static_cast<float>(kLoudness * envelope *
                                                  std::sin(2 * std::numbers::pi * frequency * t)));
    }
}

} // namespace

SoundClip defaultChime() {
    SoundClip clip;
    clip.sampleRate = kRate;
    clip.channelCount = 1;
    for (const double frequency : kNotes) {
        appendNote(clip, frequency);
    }
    return clip;
}

} // namespace audio
