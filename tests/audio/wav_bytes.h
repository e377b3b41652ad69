#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Builds WAV files byte by byte, good ones and deliberately broken ones, for the tests.
namespace wavtest {

using Bytes = std::vector<std::uint8_t>;

void putU16(Bytes& out, std::uint32_t value);
void putU32(Bytes& out, std::uint32_t value);

struct Chunk {
    std::string id;
    Bytes body;
    std::optional<std::uint32_t> claimedSize = std::nullopt; // to lie about the body's size
};

struct Format {
    std::uint16_t tag = 1; // plain PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::optional<std::uint16_t> blockAlign = std::nullopt; // worked out when not given
    // What the format adds to the common fields, written after its size; none when not given.
    std::optional<Bytes> extension = std::nullopt;
};

// A RIFF file of the given chunks, each padded to an even length.
Bytes riff(const std::vector<Chunk>& chunks, const std::string& form = "WAVE");
Chunk fmt(const Format& format);
// Sample bytes that differ from their neighbours, so a shifted copy shows.
Bytes pcm(std::size_t size);
Chunk data(std::size_t size);
// The number of frames per channel, which a file of a compressed format states.
Chunk fact(std::uint32_t frames);
Bytes cut(Bytes bytes, std::size_t size);

// Writes the bytes as the whole file, made or emptied first.
void writeFile(const std::string& path, const Bytes& bytes);

} // namespace wavtest
