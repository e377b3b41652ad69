/*
 * Turns a path into a shared playable clip by reading the bytes under the size and kind limits,
 * then decoding them; the identity read is returned with refusals too.
 */
#include "audio/sound_loader.h"

#include "audio/sound_decoder.h"

namespace audio {

LoadedSound loadSoundFile(const std::string& path) {
    SoundFileBytes file = readSoundFile(path, kMaxSoundFileBytes);
    if (!file.refusal.empty())
        return {file.identity, nullptr, std::move(file.refusal)};
    DecodedSound decoded = decodeSound(file.bytes);
    if (!decoded.clip)
        return {file.identity, nullptr, std::move(decoded.refusal)};
    return {file.identity, std::make_shared<const SoundClip>(std::move(*decoded.clip)), {}};
}

} // namespace audio
