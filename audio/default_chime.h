#pragma once

#include "audio/sound_clip.h"

namespace audio {

// Our own short "correct" sound for when the sound file cannot be used: two soft rising notes,
// about 0.3 s in all, mono.
SoundClip defaultChime();

} // namespace audio
