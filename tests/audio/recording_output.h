#pragma once

#include "audio/sound_output.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace soundtest {

// An output that keeps every clip it is given, so that a test sees what would have been heard.
// It can be held shut, as a sound server that does not answer holds its client.
class RecordingOutput : public audio::SoundOutput {
public:
    void play(std::shared_ptr<const audio::SoundClip> clip) override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !held_; });
        played_.push_back(std::move(clip));
        changed_.notify_all();
    }

    // The clips played, once there are at least this many, or those there are after a while.
    std::vector<std::shared_ptr<const audio::SoundClip>> waitForPlays(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return played_.size() >= count; });
        return played_;
    }

    void hold(bool held) {
        const std::lock_guard lock(mutex_);
        held_ = held;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::shared_ptr<const audio::SoundClip>> played_;
    bool held_ = false;
};

} // namespace soundtest
