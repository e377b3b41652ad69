#pragma once

#include "audio/sound_clip.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Tones for the sound tests: a WAV file of our own to play, and the frequencies that stand out
// in a sound, so that what reached the audio server can be told apart from what did not.
namespace e2e {

// A WAV file holding a sine tone, mono, in the sound file library's format given
// (SF_FORMAT_WAV | SF_FORMAT_PCM_16, say).
QByteArray toneWav(double frequency, double seconds, int format);

// A sound is looked at in slices this long, from its first sample on.
inline constexpr double kSliceSeconds = 0.04;

// The samples of a mono clip, as 16-bit samples.
std::vector<std::int16_t> samplesOf(const audio::SoundClip& clip);

// The frequencies that are loudest in the audible stretches of a sound, short slice by short
// slice, with near neighbours merged: one value per note, found in at least `fewestSlices`
// slices. Silence gives none.
std::vector<double> dominantFrequencies(std::span<const std::int16_t> samples, int rate,
                                        std::size_t fewestSlices = 1);

// Whether each frequency of one list lies close to one of the other, both ways round.
bool sameFrequencies(std::span<const double> a, std::span<const double> b);

// Whether the notes heard in a recording at the given rate are those expected, each heard for
// more than one slice; what was heard when they are not.
testing::AssertionResult heardNotes(std::span<const std::int16_t> heard, int rate,
                                    std::span<const double> expected);

// Whether the notes expected were heard at a drop, or, when the sound file was new and not read
// within the player's short wait, the notes from before at that drop and the expected ones at the
// next. `drop` drops a piece on its place and gives what was heard meanwhile, recorded at `rate`.
testing::AssertionResult
heardAtThisDropOrTheNext(const std::function<std::vector<std::int16_t>()>& drop, int rate,
                         std::span<const double> before, std::span<const double> expected);

} // namespace e2e
