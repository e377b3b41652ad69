#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Reads a sound file whole, but only when it is a regular file of at most maxBytes: a name that
// turns out to be a FIFO, a device or a folder is refused without waiting on it. Nothing when the
// file is missing, unreadable, too large or anything else.
std::optional<std::vector<std::uint8_t>> readAudioFile(const std::string& path,
                                                       std::size_t maxBytes);

} // namespace platform
