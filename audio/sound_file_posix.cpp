#include "audio/sound_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace audio {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

std::string refusalOf(const struct stat& info, std::size_t maxBytes) {
    return audio::refusalOf(S_ISREG(info.st_mode), static_cast<std::uint64_t>(info.st_size),
                            maxBytes);
}

// Reads as many bytes as the file held when measured; a file that shrank meanwhile gives less.
SoundFileBytes readOpenFile(int fd, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {std::nullopt, {}, std::strerror(errno)};
    SoundFileBytes file{identityOf(info), {}, refusalOf(info, maxBytes)};
    if (!file.refusal.empty())
        return file;
    file.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t length = 0;
    while (length < file.bytes.size()) {
        const ssize_t got = ::read(fd, file.bytes.data() + length, file.bytes.size() - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {file.identity, {}, std::strerror(errno)};
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    file.bytes.resize(length);
    return file;
}

} // namespace

std::optional<FileIdentity> identify(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return identityOf(info);
}

SoundFileBytes readSoundFile(const std::string& path, std::size_t maxBytes) {
    // Looked at before opening, since opening a FIFO or some devices waits or has effects.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {std::nullopt, {}, std::strerror(errno)};
    if (std::string refusal = refusalOf(info, maxBytes); !refusal.empty())
        return {identityOf(info), {}, std::move(refusal)};
    // Non-blocking, in case the name was swapped for a FIFO after the look; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {identityOf(info), {}, std::strerror(errno)};
    SoundFileBytes file = readOpenFile(fd, maxBytes);
    ::close(fd);
    return file;
}

} // namespace audio
