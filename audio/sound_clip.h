#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

// A short sound held in memory, ready for the output: frames one after another, channels
// interleaved, each sample a float with full scale at -1 and 1. Floats hold every sample of a
// 24-bit or float file as it is, and the sound server takes them as they are.
struct SoundClip {
    std::uint32_t sampleRate = 0;
    std::uint16_t channelCount = 0;
    std::vector<float> samples;

    std::size_t frameCount() const { return samples.size() / channelCount; }
};

} // namespace audio
