/*
 * Picks a clip for each play, a usable WAV file read afresh or else the built-in chime, and plays
 * it from a memory buffer through a QAudioSink on the default output. Each play drops the previous
 * sink first, then points the buffer at clip_'s samples, which must stay unchanged while a sink
 * reads them.
 */
#include "platform/audio_player.h"

#include "platform/audio_file.h"
#include "quiz/default_chime.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace platform {

namespace {

QAudioFormat formatOf(const quiz::WavClip& clip) {
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(clip.sampleRate));
    format.setChannelCount(clip.channelCount);
    // Any width other than 8 bits is played as signed 16-bit.
    format.setSampleFormat(clip.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

void AudioPlayer::StopAndDeleteLater::operator()(QAudioSink* sink) const {
    sink->stop();
    sink->deleteLater();
}

AudioPlayer::AudioPlayer(QObject* parent) : QObject(parent), chime_(quiz::defaultChime()) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::playFile(const std::string& fileName) {
    // The old sink is silenced before the buffer it reads is closed and clip_ is replaced.
    sink_.reset();
    buffer_.close();
    const auto bytes = readAudioFile(fileName, kMaxFileBytes);
    auto clip = bytes ? quiz::parseWavClip(*bytes) : std::nullopt;
    lastChoice_ = clip ? Choice::File : Choice::Chime;
    clip_ = clip ? std::move(*clip) : chime_;
    start();
}

void AudioPlayer::start() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    buffer_.setData(reinterpret_cast<const char*>(clip_.samples.data()),
                    static_cast<qsizetype>(clip_.samples.size()));
    buffer_.open(QIODevice::ReadOnly);
    sink_.reset(new QAudioSink(device, formatOf(clip_)));
    sink_->start(&buffer_);
}

} // namespace platform
