#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quiz {

// A short PCM sound held in memory, laid out as a WAV file stores it: frames one after another,
// channels interleaved, 8-bit samples unsigned, 16-bit samples signed little-endian.
struct WavClip {
    std::uint32_t sampleRate = 0;
    std::uint16_t channelCount = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> samples;

    std::size_t bytesPerFrame() const { return std::size_t{channelCount} * bitsPerSample / 8; }
    std::size_t frameCount() const { return samples.size() / bytesPerFrame(); }
};

// Reads a whole WAV file from memory. Only what we can play safely is accepted: plain PCM of 8 or
// 16 bits, one or two channels, a rate from 8000 to 192000 Hz, and at least one whole frame of
// data lying inside the bytes given. Anything else gives no clip.
std::optional<WavClip> parseWavClip(std::span<const std::uint8_t> bytes);

} // namespace quiz
