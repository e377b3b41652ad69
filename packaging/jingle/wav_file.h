#pragma once

#include "audio/sound_clip.h"

#include <string>

namespace jingle {

// Writes the clip as a plain 16-bit PCM WAV file, as any player reads it. False when the file
// cannot be written.
bool writeWavFile(const std::string& path, const audio::SoundClip& clip);

} // namespace jingle
