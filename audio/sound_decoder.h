#pragma once

#include "audio/sound_clip.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace audio {

// A decoded sound, or why the bytes give none.
struct DecodedSound {
    std::optional<SoundClip> clip;
    std::string refusal; // empty when there is a clip
};

// Decodes a whole WAV file held in memory, in any of the sample formats the sound file library
// reads (integer PCM of 8 to 32 bits, float, the extensible header, compressed ones), with one to
// eight channels at 8000 to 192000 Hz. A file that ends before its sound does is refused, as is
// anything else that is not such a WAV file.
DecodedSound decodeSound(std::span<const std::uint8_t> bytes);

} // namespace audio
