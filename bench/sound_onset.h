#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct pa_simple;

namespace bench {

// Listens to what the sound server's default output plays, through its monitor, a millisecond
// at a time, and tells when a sound starts. The time of a sample is when its millisecond came
// in, less the samples after it: the monitor's own delay counts against the sound, never for it.
class SoundOnset {
public:
    using Clock = std::chrono::steady_clock;

    SoundOnset();
    ~SoundOnset();

    SoundOnset(const SoundOnset&) = delete;
    SoundOnset& operator=(const SoundOnset&) = delete;

    // When the first sound that started after the given time started, if one does before the
    // deadline.
    std::optional<Clock::time_point> waitForSound(Clock::time_point after,
                                                  Clock::time_point deadline);

private:
    void listen();

    pa_simple* monitor_;
    std::mutex mutex_;
    std::condition_variable heard_;
    std::optional<Clock::time_point> listeningSince_;
    std::optional<Clock::time_point> onset_;
    std::optional<Clock::time_point> lastAudible_;
    bool stopping_ = false;
    bool failed_ = false;
    std::thread listener_;
};

} // namespace bench
