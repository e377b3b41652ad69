/*
 * Records the sound server's default monitor on a background thread and timestamps where each
 * sound begins, so that a caller can wait for the first onset after a given moment. The listener
 * thread, started in the constructor, and waitForSound share the onset, the waiting window and the
 * failure and stop flags under one mutex, and a condition variable wakes the waiter. The
 * destructor stops the thread before freeing the stream.
 */
#include "bench/sound_onset.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

constexpr std::uint32_t kRate = 48000;
// 48 frames, one millisecond of mono audio per read.
constexpr std::size_t kBlockFrames = kRate / 1000;
// About -40 dB of full scale: well above silence, and reached within the first moments of any
// sound the game plays.
constexpr int kAudible = 330;
constexpr std::chrono::milliseconds kSilenceBefore{50};

pa_simple* openMonitor() {
    const pa_sample_spec format{PA_SAMPLE_S16NE, kRate, 1};
    // A fragment size of one block asks the server to hand over recorded audio a millisecond at a
    // time.
    const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), 0, 0, 0,
                                static_cast<std::uint32_t>(kBlockFrames * sizeof(std::int16_t))};
    int error = 0;
    pa_simple* monitor =
        pa_simple_new(nullptr, "todofuken_bench_sound_latency", PA_STREAM_RECORD,
                      "@DEFAULT_MONITOR@", "latency", &format, nullptr, &buffer, &error);
    if (monitor == nullptr)
        throw std::runtime_error(std::string("cannot listen to the sound server: ") +
                                 pa_strerror(error));
    return monitor;
}

} // namespace

SoundOnset::SoundOnset() : monitor_(openMonitor()), listener_([this] { listen(); }) {}

SoundOnset::~SoundOnset() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock; the listener sees it once its current read returns, and join waits
        // for that.
        stopping_ = true;
    }
    listener_.join();
    pa_simple_free(monitor_);
}

std::optional<SoundOnset::Clock::time_point> SoundOnset::waitForSound(Clock::time_point after,
                                                                      Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    listeningSince_ = after;
    onset_.reset();
    heard_.wait_until(lock, deadline, [this] { return onset_.has_value() || failed_; });
    listeningSince_.reset();
    if (failed_)
        throw std::runtime_error("the sound server stopped sending what it plays");
    return onset_;
}

// A sound starts with an audible sample after a stretch of silence; the samples of a sound
// already playing when the wait began never count.
void SoundOnset::listen() {
    std::array<std::int16_t, kBlockFrames> block{};
    for (;;) {
        int error = 0;
        const bool read = pa_simple_read(monitor_, block.data(), sizeof block, &error) == 0;
        const auto cameIn = Clock::now();
        const std::lock_guard lock(mutex_);
        if (stopping_ || !read) {
            failed_ = !read;
            heard_.notify_all();
            return;
        }
        for (std::size_t n = 0; n < block.size(); ++n) {
            if (std::abs(block[n]) < kAudible)
                continue;
            const auto played =
                cameIn - std::chrono::microseconds((block.size() - n) * 1'000'000 / kRate);
            // An audible sample starts a sound only if nothing audible came in the 50 ms before
            // it; lastAudible_ follows every audible sample even while no one waits.
            const bool starts = !lastAudible_ || played - *lastAudible_ > kSilenceBefore;
            if (starts && listeningSince_ && !onset_ && played >= *listeningSince_) {
                onset_ = played;
                heard_.notify_all();
            }
            lastAudible_ = played;
        }
    }
}

} // namespace bench
