#pragma once

#include "quiz/wav_clip.h"

#include <cstdint>
#include <vector>

namespace jingle {

// The clip as a plain PCM WAV file: the RIFF header, one "fmt " chunk and one "data" chunk.
std::vector<std::uint8_t> wavFileBytes(const quiz::WavClip& clip);

} // namespace jingle
