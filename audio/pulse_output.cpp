#include "audio/pulse_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <stdexcept>

namespace audio {

namespace {

// What the stream asks the server to hold ahead: enough to ride out a busy moment, little enough
// that the sound starts at once.
constexpr pa_usec_t kBufferedUs = 20'000;
// A clip that waited longer than this for the server to come back belongs to no drop any more.
constexpr std::chrono::milliseconds kLatestStart{100};

} // namespace

class PulseOutput::Lock {
public:
    explicit Lock(pa_threaded_mainloop* mainloop) : mainloop_(mainloop) {
        pa_threaded_mainloop_lock(mainloop_);
    }
    ~Lock() { pa_threaded_mainloop_unlock(mainloop_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* mainloop_;
};

PulseOutput::PulseOutput() : mainloop_(pa_threaded_mainloop_new()) {
    if (mainloop_ == nullptr || pa_threaded_mainloop_start(mainloop_) < 0) {
        if (mainloop_ != nullptr)
            pa_threaded_mainloop_free(mainloop_);
        throw std::runtime_error("the sound client cannot start");
    }
    const Lock lock(mainloop_);
    connect();
}

PulseOutput::~PulseOutput() {
    {
        const Lock lock(mainloop_);
        disconnect();
    }
    pa_threaded_mainloop_stop(mainloop_);
    pa_threaded_mainloop_free(mainloop_);
}

void PulseOutput::play(std::shared_ptr<const SoundClip> clip) {
    const Lock lock(mainloop_);
    stopStream();
    clip_ = std::move(clip);
    playedAt_ = Clock::now();
    if (context_ == nullptr)
        connect();
    else if (pa_context_get_state(context_) == PA_CONTEXT_READY)
        startStream();
}

// Never starts a server of its own: the desktop runs one, or there is no sound.
void PulseOutput::connect() {
    context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "todofuken");
    if (context_ == nullptr)
        return;
    pa_context_set_state_callback(context_, onContextState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        disconnect();
}

void PulseOutput::disconnect() {
    stopStream();
    if (context_ == nullptr)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulseOutput::onContextState(pa_context* context, void* self) {
    auto& output = *static_cast<PulseOutput*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (output.clip_ && Clock::now() - output.playedAt_ <= kLatestStart)
            output.startStream();
        else
            output.clip_.reset();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output.disconnect();
        break;
    default:
        break;
    }
}

void PulseOutput::startStream() {
    const SoundClip& clip = *clip_;
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, clip.sampleRate,
                                static_cast<std::uint8_t>(clip.channelCount)};
    pa_channel_map channels;
    if (!pa_sample_spec_valid(&format) ||
        pa_channel_map_init_extend(&channels, format.channels, PA_CHANNEL_MAP_DEFAULT) == nullptr) {
        clip_.reset();
        return;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ =
        pa_stream_new_with_proplist(context_, "correct answer", &format, &channels, properties);
    pa_proplist_free(properties);
    if (stream_ == nullptr) {
        clip_.reset();
        return;
    }
    pa_stream_set_write_callback(stream_, onWritable, this);
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffer{unset,
                                static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferedUs, &format)),
                                unset, unset, unset};
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        stopStream();
}

// Closing the stream cuts off what it still holds.
void PulseOutput::stopStream() {
    if (stream_ != nullptr) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    clip_.reset();
    written_ = 0;
    draining_ = false;
}

void PulseOutput::onWritable(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseOutput*>(self)->write(bytes);
}

// The server asks for the clip piece by piece. Once all of it is written, draining it also
// starts a clip shorter than what the server waits for before it begins.
void PulseOutput::write(std::size_t bytes) {
    const auto* samples = reinterpret_cast<const std::uint8_t*>(clip_->samples.data());
    const std::size_t total = clip_->samples.size() * sizeof(float);
    const std::size_t length = std::min(bytes, total - written_);
    if (length > 0 &&
        pa_stream_write(stream_, samples + written_, length, nullptr, 0, PA_SEEK_RELATIVE) == 0)
        written_ += length;
    if (written_ == total && !draining_) {
        draining_ = true;
        if (pa_operation* drain = pa_stream_drain(stream_, onDrained, this))
            pa_operation_unref(drain);
    }
}

void PulseOutput::onDrained(pa_stream* stream, int, void* self) {
    auto& output = *static_cast<PulseOutput*>(self);
    if (stream == output.stream_)
        output.stopStream();
}

std::unique_ptr<SoundOutput> makeSystemOutput() {
    return std::make_unique<PulseOutput>();
}

} // namespace audio
