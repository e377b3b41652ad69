/*
 * Saves a clip through libsndfile as 16-bit PCM WAV, converting its float samples on the way.
 */
#include "packaging/jingle/wav_file.h"

#include <sndfile.h>

namespace jingle {

bool writeWavFile(const std::string& path, const audio::SoundClip& clip) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(clip.sampleRate);
    info.channels = clip.channelCount;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return false;
    const auto frames = static_cast<sf_count_t>(clip.frameCount());
    const bool written = sf_writef_float(file, clip.samples.data(), frames) == frames;
    // The file is closed even after a short write; success needs both a full write and a clean
    // close.
    return sf_close(file) == 0 && written;
}

} // namespace jingle
