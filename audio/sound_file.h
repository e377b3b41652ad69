#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// Larger files are not what a short sound is made of and are not read at all.
inline constexpr std::size_t kMaxSoundFileBytes = 16 * 1024 * 1024;

// What tells one state of a file from another without reading it: a file that is replaced,
// rewritten, or given other rights differs from before in at least one of these.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    auto operator<=>(const FileIdentity&) const = default;
};

// Paths are UTF-8; on Windows they are given to the system's wide-character calls, so that any
// folder name works there too.

// The identity of what the name stands for now, by one look at it; none when there is nothing.
std::optional<FileIdentity> identify(const std::string& path);

// A sound file's bytes, or why they were not read. The identity is that of what was looked at
// (of the file opened, when it was opened); none when the name stands for nothing.
struct SoundFileBytes {
    std::optional<FileIdentity> identity;
    std::vector<std::uint8_t> bytes;
    std::string refusal; // empty when the bytes were read
};

// Reads a sound file whole, but only when it is a regular file of at most maxBytes: a name that
// stands for a FIFO, a device or a folder is refused without waiting on it.
SoundFileBytes readSoundFile(const std::string& path, std::size_t maxBytes);

// Why a file of this kind and size is not read as a sound file; empty when it is read.
std::string refusalOf(bool regularFile, std::uint64_t size, std::size_t maxBytes);

} // namespace audio
