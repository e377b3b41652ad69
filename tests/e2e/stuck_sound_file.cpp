// Stands in for a file system that stopped answering, as a network share or a removable drive
// does: preloaded into a program, it lets a file named seikai2.wav be opened, but a read of it
// never returns. Before the read blocks, it creates the file that STUCK_READ_MARK names, if set,
// so that a test knows the program is stuck there.

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char kStuckName[] = "seikai2.wav";
std::array<std::atomic<bool>, 4096> stuck{}; // by file descriptor

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool tracked(int fd) {
    return fd >= 0 && static_cast<std::size_t>(fd) < stuck.size();
}

bool namesStuckFile(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, kStuckName) == 0;
}

[[noreturn]] void hang() {
    if (const char* mark = std::getenv("STUCK_READ_MARK"))
        ::close(::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    for (;;)
        ::pause();
}

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    const int fd = real(path, flags, mode);
    if (tracked(fd))
        stuck[fd] = namesStuckFile(path);
    return fd;
}

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    if (tracked(fd) && stuck[fd])
        hang();
    return real(fd, buffer, count);
}

extern "C" int close(int fd) {
    static const auto real = next<int (*)(int)>("close");
    if (tracked(fd))
        stuck[fd] = false;
    return real(fd);
}
