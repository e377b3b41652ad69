#pragma once

#include "quiz/wav_clip.h"

namespace quiz {

// Our own short "correct" sound for when the sound file cannot be used: two soft rising notes,
// about 0.3 s in all, mono 16-bit.
WavClip defaultChime();

} // namespace quiz
