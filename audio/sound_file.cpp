/*
 * Decides from a file's kind and size alone whether it is read, with the refusal words both
 * platforms give.
 */
#include "audio/sound_file.h"

namespace audio {

std::string refusalOf(bool regularFile, std::uint64_t size, std::size_t maxBytes) {
    if (!regularFile)
        return "not a regular file";
    if (size > maxBytes)
        return "larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
    return {};
}

} // namespace audio
