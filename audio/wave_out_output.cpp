#include "audio/wave_out_output.h"

#include <ks.h>
#include <ksmedia.h>

#include <cmath>
#include <cstdio>
#include <utility>

namespace audio {

namespace {

// The usual speakers for each count of channels, from mono to 7.1.
constexpr DWORD kSpeakers[] = {
    SPEAKER_FRONT_CENTER,
    KSAUDIO_SPEAKER_STEREO,
    KSAUDIO_SPEAKER_STEREO | SPEAKER_FRONT_CENTER,
    KSAUDIO_SPEAKER_QUAD,
    KSAUDIO_SPEAKER_QUAD | SPEAKER_FRONT_CENTER,
    KSAUDIO_SPEAKER_5POINT1,
    KSAUDIO_SPEAKER_5POINT1 | SPEAKER_BACK_CENTER,
    KSAUDIO_SPEAKER_7POINT1_SURROUND,
};

// 16-bit samples, which every wave device and Wine's mapper take; a short sound loses nothing
// that can be heard.
std::vector<std::int16_t> pcm16(const SoundClip& clip) {
    std::vector<std::int16_t> samples(clip.samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lrint(clip.samples[i] * 32767.0f));
    return samples;
}

WAVEFORMATEXTENSIBLE formatOf(const SoundClip& clip) {
    WAVEFORMATEXTENSIBLE format{};
    format.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    format.Format.nChannels = clip.channelCount;
    format.Format.nSamplesPerSec = clip.sampleRate;
    format.Format.wBitsPerSample = 16;
    format.Format.nBlockAlign = static_cast<WORD>(clip.channelCount * sizeof(std::int16_t));
    format.Format.nAvgBytesPerSec = clip.sampleRate * format.Format.nBlockAlign;
    format.Format.cbSize = sizeof format - sizeof format.Format;
    format.Samples.wValidBitsPerSample = 16;
    format.dwChannelMask = kSpeakers[clip.channelCount - 1];
    format.SubFormat = KSDATAFORMAT_SUBTYPE_PCM;
    return format;
}

} // namespace

WaveOutOutput::~WaveOutOutput() {
    close();
}

void WaveOutOutput::play(std::shared_ptr<const SoundClip> clip) {
    close();
    if (clip->channelCount < 1 || clip->channelCount > std::size(kSpeakers) || !open(*clip))
        return;
    header_.lpData = reinterpret_cast<LPSTR>(samples_.data());
    header_.dwBufferLength = static_cast<DWORD>(samples_.size() * sizeof(std::int16_t));
    MMRESULT result = ::waveOutPrepareHeader(device_, &header_, sizeof header_);
    if (result == MMSYSERR_NOERROR)
        result = ::waveOutWrite(device_, &header_, sizeof header_);
    if (result != MMSYSERR_NOERROR) {
        report(result);
        close();
    }
}

bool WaveOutOutput::open(const SoundClip& clip) {
    const WAVEFORMATEXTENSIBLE format = formatOf(clip);
    const MMRESULT result =
        ::waveOutOpen(&device_, WAVE_MAPPER, &format.Format, 0, 0, CALLBACK_NULL);
    if (result != MMSYSERR_NOERROR) {
        device_ = nullptr;
        report(result);
        return false;
    }
    failing_ = false;
    samples_ = pcm16(clip);
    return true;
}

// Stopping the device first cuts off what it still plays and gives the buffer back at once, so
// that closing never waits for the end of the sound. A device lost meanwhile fails these calls,
// and is let go all the same.
void WaveOutOutput::close() {
    if (device_ == nullptr)
        return;
    ::waveOutReset(device_);
    if (header_.dwFlags & WHDR_PREPARED)
        ::waveOutUnprepareHeader(device_, &header_, sizeof header_);
    ::waveOutClose(device_);
    device_ = nullptr;
    header_ = {};
    samples_.clear();
}

void WaveOutOutput::report(MMRESULT failure) {
    if (std::exchange(failing_, true))
        return;
    char text[MAXERRORLENGTH] = {};
    ::waveOutGetErrorTextA(failure, text, sizeof text);
    std::fprintf(stderr, "todofuken: no sound: %s\n", text);
}

std::unique_ptr<SoundOutput> makeSystemOutput() {
    return std::make_unique<WaveOutOutput>();
}

} // namespace audio
