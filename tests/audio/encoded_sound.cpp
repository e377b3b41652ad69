/*
 * Makes sine clips for tests and encodes them with libsndfile into whole files. The library writes
 * through the descriptor of a QTemporaryFile, and the bytes are read back once the library has
 * closed the sound.
 */
#include "tests/audio/encoded_sound.h"

#include <QTemporaryFile>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundtest {

audio::SoundClip tones(std::uint32_t rate, std::uint16_t channels, double seconds, double frequency,
                       double secondFrequency) {
    audio::SoundClip clip{rate, channels, {}};
    // The frame count is truncated: 0.05 s at 22050 Hz is 1102.5, giving 1102 frames. Samples are
    // interleaved frame by frame; channel 0 takes the first frequency and every other channel the
    // second.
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
    QTemporaryFile file;
    if (!file.open())
        throw std::runtime_error("cannot make a temporary file");
    SF_INFO info{};
    info.samplerate = static_cast<int>(clip.sampleRate);
    info.channels = clip.channelCount;
    info.format = format;
    // SF_FALSE leaves the descriptor open, so the QTemporaryFile can read it back and remove the
    // file afterwards.
    SNDFILE* sound = sf_open_fd(file.handle(), SFM_WRITE, &info, SF_FALSE);
    if (sound == nullptr)
        throw std::runtime_error(sf_strerror(nullptr));
    const auto frames = static_cast<sf_count_t>(clip.frameCount());
    const sf_count_t written = sf_writef_float(sound, clip.samples.data(), frames);
    // Closed before the read-back, so the library has finished writing the file.
    sf_close(sound);
    // A short write throws rather than handing back part of a clip.
    if (written != frames)
        throw std::runtime_error("the sound file library wrote less than the whole clip");
    // Rewound because the library wrote through this same descriptor.
    file.seek(0);
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

} // namespace soundtest
