#include "platform/audio_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isSmallRegularFile(const struct stat& info, std::size_t maxBytes) {
    return S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= maxBytes;
}

// Reads as many bytes as the file held when measured; a file that shrank meanwhile gives less.
std::optional<std::vector<std::uint8_t>> readOpenFile(int fd, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !isSmallRegularFile(info, maxBytes)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + length, bytes.size() - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    return bytes;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readAudioFile(const std::string& path,
                                                       std::size_t maxBytes) {
    // Looked at before opening, since opening a FIFO or some devices waits or has effects.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !isSmallRegularFile(info, maxBytes)) {
        return std::nullopt;
    }
    // Non-blocking, in case the name was swapped for a FIFO after the look; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    auto bytes = readOpenFile(fd, maxBytes);
    ::close(fd);
    return bytes;
}

} // namespace platform
