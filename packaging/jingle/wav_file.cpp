#include "packaging/jingle/wav_file.h"

#include <string_view>

namespace jingle {
namespace {

constexpr std::uint32_t kFormatChunkSize = 16;
constexpr std::uint16_t kPcmFormatTag = 1;

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// WAV numbers are little-endian.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> wavFileBytes(const quiz::WavClip& clip) {
    const auto dataSize = static_cast<std::uint32_t>(clip.samples.size());
    const auto frameBytes = static_cast<std::uint32_t>(clip.bytesPerFrame());
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    putLittleEndian(out, 4 + (8 + kFormatChunkSize) + (8 + dataSize + dataSize % 2), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian(out, kFormatChunkSize, 4);
    putLittleEndian(out, kPcmFormatTag, 2);
    putLittleEndian(out, clip.channelCount, 2);
    putLittleEndian(out, clip.sampleRate, 4);
    putLittleEndian(out, clip.sampleRate * frameBytes, 4);
    putLittleEndian(out, frameBytes, 2);
    putLittleEndian(out, clip.bitsPerSample, 2);
    putTag(out, "data");
    putLittleEndian(out, dataSize, 4);
    out.insert(out.end(), clip.samples.begin(), clip.samples.end());
    if (dataSize % 2 != 0) {
        out.push_back(0); // chunks keep even lengths
    }
    return out;
}

} // namespace jingle
