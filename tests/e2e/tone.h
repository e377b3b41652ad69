#pragma once

#include "quiz/wav_clip.h"

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

// Tones for the sound tests: a WAV file of our own to play, and the frequencies that stand out
// in a sound, so that what reached the audio server can be told apart from what did not.
namespace e2e {

// A WAV file holding a sine tone, 16-bit mono.
QByteArray toneWav(double frequency, double seconds);

// The samples of a 16-bit mono clip.
std::vector<std::int16_t> samplesOf(const quiz::WavClip& clip);

// The frequencies that are loudest in the audible stretches of a sound, short slice by short
// slice, with near neighbours merged: one value per note. Silence gives none.
std::vector<double> dominantFrequencies(std::span<const std::int16_t> samples, int rate);

// Whether each frequency of one list lies close to one of the other, both ways round.
bool sameFrequencies(std::span<const double> a, std::span<const double> b);

} // namespace e2e
