#include "quiz/wav_clip.h"

#include <cstring>

namespace quiz {

namespace {

constexpr std::size_t kRiffHeaderSize = 12; // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderSize = 8; // id, size
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::uint16_t kPcmFormatTag = 1;
constexpr std::uint32_t kLowestRate = 8000;
constexpr std::uint32_t kHighestRate = 192000;

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{readU16(bytes, at)} | std::uint32_t{readU16(bytes, at + 2)} << 16;
}

bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Chunks {
    std::optional<std::span<const std::uint8_t>> format;
    std::optional<std::span<const std::uint8_t>> data;
};

// Walks the chunks after the RIFF header. A chunk that claims more bytes than there are means a
// cut-off file, and the whole file is refused rather than guessed at.
std::optional<Chunks> findChunks(std::span<const std::uint8_t> bytes) {
    Chunks chunks;
    std::size_t at = kRiffHeaderSize;
    while (bytes.size() - at >= kChunkHeaderSize && !(chunks.format && chunks.data)) {
        const std::size_t size = readU32(bytes, at + 4);
        const std::size_t body = at + kChunkHeaderSize;
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        const auto content = bytes.subspan(body, size);
        if (hasTag(bytes, at, "fmt ") && !chunks.format) {
            chunks.format = content;
        } else if (hasTag(bytes, at, "data") && !chunks.data) {
            chunks.data = content;
        }
        // Chunks start on even offsets; the pad byte of the last one may be missing.
        at = body + size + size % 2;
        if (at > bytes.size()) {
            break;
        }
    }
    return chunks;
}

std::optional<WavClip> readFormat(std::span<const std::uint8_t> format) {
    if (format.size() < kPcmFormatSize || readU16(format, 0) != kPcmFormatTag) {
        return std::nullopt;
    }
    WavClip clip;
    clip.channelCount = readU16(format, 2);
    clip.sampleRate = readU32(format, 4);
    const std::uint16_t blockAlign = readU16(format, 12);
    clip.bitsPerSample = readU16(format, 14);
    const bool channelsOk = clip.channelCount == 1 || clip.channelCount == 2;
    const bool bitsOk = clip.bitsPerSample == 8 || clip.bitsPerSample == 16;
    const bool rateOk = clip.sampleRate >= kLowestRate && clip.sampleRate <= kHighestRate;
    if (!channelsOk || !bitsOk || !rateOk || blockAlign != clip.bytesPerFrame()) {
        return std::nullopt;
    }
    return clip;
}

} // namespace

std::optional<WavClip> parseWavClip(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kRiffHeaderSize || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    const auto chunks = findChunks(bytes);
    if (!chunks || !chunks->format || !chunks->data) {
        return std::nullopt;
    }
    auto clip = readFormat(*chunks->format);
    if (!clip) {
        return std::nullopt;
    }
    // A trailing part frame cannot be played and is left off.
    const std::size_t frames = chunks->data->size() / clip->bytesPerFrame();
    if (frames == 0) {
        return std::nullopt;
    }
    const auto data = chunks->data->first(frames * clip->bytesPerFrame());
    clip->samples.assign(data.begin(), data.end());
    return clip;
}

} // namespace quiz
