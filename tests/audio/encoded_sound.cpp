#include "tests/audio/encoded_sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace soundtest {

namespace {

// A file in memory that the library writes to.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    sf_count_t at = 0;
};

MemoryFile& fileOf(void* data) {
    return *static_cast<MemoryFile*>(data);
}

SF_VIRTUAL_IO memoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* data) { return static_cast<sf_count_t>(fileOf(data).bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* data) {
        MemoryFile& file = fileOf(data);
        const auto size = static_cast<sf_count_t>(file.bytes.size());
        file.at = (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : size) + offset;
        return file.at;
    };
    io.read = [](void* to, sf_count_t count, void* data) {
        MemoryFile& file = fileOf(data);
        const auto size = static_cast<sf_count_t>(file.bytes.size());
        const sf_count_t length = std::clamp<sf_count_t>(size - file.at, 0, count);
        std::memcpy(to, file.bytes.data() + file.at, static_cast<std::size_t>(length));
        file.at += length;
        return length;
    };
    io.write = [](const void* from, sf_count_t count, void* data) {
        MemoryFile& file = fileOf(data);
        const auto end = static_cast<std::size_t>(file.at + count);
        file.bytes.resize(std::max(file.bytes.size(), end));
        std::memcpy(file.bytes.data() + file.at, from, static_cast<std::size_t>(count));
        file.at += count;
        return count;
    };
    io.tell = [](void* data) { return fileOf(data).at; };
    return io;
}

} // namespace

audio::SoundClip tones(std::uint32_t rate, std::uint16_t channels, double seconds, double frequency,
                       double secondFrequency) {
    audio::SoundClip clip{rate, channels, {}};
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        for (std::uint16_t c = 0; c < channels; ++c) {
            const double f = c == 0 ? frequency : secondFrequency;
            clip.samples.push_back(
                static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * f * t)));
        }
    }
    return clip;
}

std::vector<std::uint8_t> encoded(const audio::SoundClip& clip, int format) {
    SF_VIRTUAL_IO io = memoryIo();
    MemoryFile file;
    SF_INFO info{};
    info.samplerate = static_cast<int>(clip.sampleRate);
    info.channels = clip.channelCount;
    info.format = format;
    SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (sound == nullptr)
        throw std::runtime_error(sf_strerror(nullptr));
    const auto frames = static_cast<sf_count_t>(clip.frameCount());
    const sf_count_t written = sf_writef_float(sound, clip.samples.data(), frames);
    sf_close(sound);
    if (written != frames)
        throw std::runtime_error("the sound file library wrote less than the whole clip");
    return std::move(file.bytes);
}

} // namespace soundtest
