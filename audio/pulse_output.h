#pragma once

#include "audio/sound_output.h"

#include <chrono>
#include <cstddef>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace audio {

// Plays clips through the sound server (PulseAudio, or PipeWire in its place), at the clip's
// own rate and channels: the server converts them to what its output takes. All of it runs on
// the client library's thread, so a play only hands the clip over. Each play gets a stream of
// its own, closed when the clip has been played, so that the output can go idle in between.
// The server may go away at any time: from then on plays are silent, and each play tries to
// reach it again, so that the first play after it is back is heard.
class PulseOutput : public SoundOutput {
public:
    // Connects at once, so that the first play finds the server ready.
    PulseOutput();
    ~PulseOutput() override;

    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void play(std::shared_ptr<const SoundClip> clip) override;

private:
    using Clock = std::chrono::steady_clock;
    class Lock;

    // Everything below runs with the client library's lock held.
    void connect();
    void disconnect();
    void startStream();
    void stopStream();
    void write(std::size_t bytes);
    static void onContextState(pa_context* context, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    pa_threaded_mainloop* const mainloop_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::shared_ptr<const SoundClip> clip_; // playing, or waiting for the server
    Clock::time_point playedAt_;
    std::size_t written_ = 0; // bytes of the clip
    bool draining_ = false;
};

} // namespace audio
