#pragma once

#include "audio/sound_clip.h"

#include <memory>

namespace audio {

// Where the sounds go.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Cuts off the sound still playing and starts this one; returns without waiting for it.
    virtual void play(std::shared_ptr<const SoundClip> clip) = 0;
};

// The system's own output: the sound server on Linux, the wave output on Windows.
std::unique_ptr<SoundOutput> makeSystemOutput();

} // namespace audio
