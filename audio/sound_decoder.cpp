#include "audio/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace audio {

namespace {

constexpr int kMaxChannels = 8;
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;
// As many samples as the largest file holds at one byte a sample; only a compressed file could
// hold more, and it would take too long to decode.
constexpr sf_count_t kMaxSamples = 16 * 1024 * 1024;

// The library reads the file through these, from the bytes in memory and never from a path.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t at = 0;

    sf_count_t size() const { return static_cast<sf_count_t>(bytes.size()); }
};

MemoryFile& fileOf(void* data) {
    return *static_cast<MemoryFile*>(data);
}

SF_VIRTUAL_IO memoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* data) { return fileOf(data).size(); };
    io.seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
        MemoryFile& file = fileOf(data);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : file.size();
        // Past the end is a place like any other, where reading finds nothing; but no place
        // lies before the start or beyond what the offset type holds.
        if (offset < -base || offset > std::numeric_limits<sf_count_t>::max() - base)
            return -1;
        file.at = base + offset;
        return file.at;
    };
    io.read = [](void* to, sf_count_t count, void* data) -> sf_count_t {
        MemoryFile& file = fileOf(data);
        const sf_count_t length = std::clamp<sf_count_t>(file.size() - file.at, 0, count);
        std::memcpy(to, file.bytes.data() + file.at, static_cast<std::size_t>(length));
        file.at += length;
        return length;
    };
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* data) { return fileOf(data).at; };
    return io;
}

struct CloseSoundFile {
    void operator()(SNDFILE* sound) const { sf_close(sound); }
};

// The bytes one sample takes in the file, for formats of a fixed size; 0 for compressed ones.
int sampleBytes(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
        return 1;
    case SF_FORMAT_PCM_16:
        return 2;
    case SF_FORMAT_PCM_24:
        return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
        return 4;
    case SF_FORMAT_DOUBLE:
        return 8;
    default:
        return 0;
    }
}

// The library plays what there is of a cut-off file. Such a file is a broken copy, told by its
// data chunk claiming more whole frames than the file holds.
bool endsEarly(SNDFILE* sound, const SF_INFO& info) {
    const int frameBytes = sampleBytes(info.format) * info.channels;
    SF_CHUNK_INFO data{};
    std::strcpy(data.id, "data");
    data.id_size = 4;
    SF_CHUNK_ITERATOR* chunk = sf_get_chunk_iterator(sound, &data);
    if (frameBytes == 0 || chunk == nullptr || sf_get_chunk_size(chunk, &data) != SF_ERR_NO_ERROR)
        return false;
    return data.datalen / static_cast<unsigned>(frameBytes) > info.frames;
}

// The library is only given WAV files: on anything else it would try every format it knows, and
// some of their decoders talk on stderr.
bool isWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

// Every chunk after the RIFF header must lie within the file (a missing pad byte at the very end
// aside): the library's header parser can spin for minutes on a chunk that claims gigabytes.
bool chunksFit(std::span<const std::uint8_t> bytes) {
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const std::uint64_t size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 |
                                   std::uint64_t{bytes[at + 7]} << 24;
        const std::uint64_t end = at + 8 + size;
        if (end > bytes.size())
            return false;
        at = static_cast<std::size_t>(std::min<std::uint64_t>(end + (size & 1), bytes.size()));
    }
    return true;
}

std::string refusalOf(SNDFILE* sound, const SF_INFO& info) {
    if (info.channels < 1 || info.channels > kMaxChannels)
        return std::to_string(info.channels) + " channels, not 1 to " +
               std::to_string(kMaxChannels);
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate)
        return std::to_string(info.samplerate) + " samples a second, not " +
               std::to_string(kLowestRate) + " to " + std::to_string(kHighestRate);
    if (info.frames <= 0)
        return "no sound in it";
    if (info.frames > kMaxSamples / info.channels)
        return "too long";
    if (endsEarly(sound, info))
        return "cut off before the end of its sound";
    return {};
}

} // namespace

DecodedSound decodeSound(std::span<const std::uint8_t> bytes) {
    if (!isWav(bytes))
        return {std::nullopt, "not a WAV file"};
    if (!chunksFit(bytes))
        return {std::nullopt, "a part of it claims more than the file holds"};
    SF_VIRTUAL_IO io = memoryIo();
    MemoryFile file{bytes};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, CloseSoundFile> sound(
        sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!sound)
        return {std::nullopt, sf_strerror(nullptr)};
    if (std::string refusal = refusalOf(sound.get(), info); !refusal.empty())
        return {std::nullopt, std::move(refusal)};
    SoundClip clip;
    clip.sampleRate = static_cast<std::uint32_t>(info.samplerate);
    clip.channelCount = static_cast<std::uint16_t>(info.channels);
    clip.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    if (sf_readf_float(sound.get(), clip.samples.data(), info.frames) != info.frames)
        return {std::nullopt, "its sound data cannot be read"};
    // A float file may hold any value; the output is given none beyond full scale.
    for (float& sample : clip.samples)
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    return {std::move(clip), {}};
}

} // namespace audio
