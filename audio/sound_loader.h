#pragma once

#include "audio/sound_clip.h"
#include "audio/sound_file.h"

#include <memory>
#include <optional>
#include <string>

namespace audio {

// A sound file as found: its identity (none when the name stands for nothing), and its sound or
// why it cannot be played.
struct LoadedSound {
    std::optional<FileIdentity> identity;
    std::shared_ptr<const SoundClip> clip;
    std::string refusal; // empty when there is a clip
};

// Reads the file with every check of readSoundFile and decodes it from the bytes read.
LoadedSound loadSoundFile(const std::string& path);

} // namespace audio
