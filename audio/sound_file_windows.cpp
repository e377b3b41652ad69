#include "audio/sound_file.h"

#include <windows.h>

namespace audio {

namespace {

// Closes the handle when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (isOpen())
            ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::wstring wide(const std::string& utf8) {
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                          length);
    return text;
}

// The system's words for the last failure, in its own language, without the line end.
std::string lastError() {
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, ::GetLastError(), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length > 0 ? std::string(text, length) : "unknown failure";
    ::LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
        reason.pop_back();
    return reason;
}

// Opens a file, or a folder, for its attributes alone (access 0) or to read it. Every sharing
// mode is allowed, so that a program writing or replacing the file is never in our way. Unlike
// opening a FIFO on Linux, no kind of file makes the opening wait.
HANDLE open(const std::string& path, DWORD access) {
    return ::CreateFileW(wide(path).c_str(), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::int64_t nanoseconds(std::int64_t hundreds) {
    return hundreds * 100;
}

std::int64_t nanoseconds(const FILETIME& time) {
    return nanoseconds(std::int64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime);
}

std::uint64_t joined(DWORD high, DWORD low) {
    return std::uint64_t{high} << 32 | low;
}

struct Look {
    FileIdentity identity;
    bool regular = false;
};

std::optional<Look> lookAt(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (!::GetFileInformationByHandle(file, &info) ||
        !::GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    const auto size = static_cast<std::int64_t>(joined(info.nFileSizeHigh, info.nFileSizeLow));
    const FileIdentity identity{
        info.dwVolumeSerialNumber, joined(info.nFileIndexHigh, info.nFileIndexLow), size,
        nanoseconds(info.ftLastWriteTime), nanoseconds(times.ChangeTime.QuadPart)};
    const bool regular = ::GetFileType(file) == FILE_TYPE_DISK &&
                         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    return Look{identity, regular};
}

// Reads as many bytes as the file held when measured; a file that shrank meanwhile gives less.
SoundFileBytes readOpenFile(HANDLE file, std::size_t maxBytes) {
    const std::optional<Look> look = lookAt(file);
    if (!look)
        return {std::nullopt, {}, lastError()};
    SoundFileBytes read{
        look->identity,
        {},
        refusalOf(look->regular, static_cast<std::uint64_t>(look->identity.size), maxBytes)};
    if (!read.refusal.empty())
        return read;
    read.bytes.resize(static_cast<std::size_t>(look->identity.size));
    std::size_t length = 0;
    while (length < read.bytes.size()) {
        DWORD got = 0;
        if (!::ReadFile(file, read.bytes.data() + length,
                        static_cast<DWORD>(read.bytes.size() - length), &got, nullptr))
            return {read.identity, {}, lastError()};
        if (got == 0)
            break;
        length += got;
    }
    read.bytes.resize(length);
    return read;
}

} // namespace

std::optional<FileIdentity> identify(const std::string& path) {
    const Handle file(open(path, 0));
    if (!file.isOpen())
        return std::nullopt;
    const std::optional<Look> look = lookAt(file.get());
    return look ? std::optional(look->identity) : std::nullopt;
}

// Looked at first as identify looks, so that a file that is there but cannot be read (its
// rights, a program holding it) still has its identity and is named once.
SoundFileBytes readSoundFile(const std::string& path, std::size_t maxBytes) {
    const std::optional<FileIdentity> identity = identify(path);
    if (!identity)
        return {std::nullopt, {}, lastError()};
    const Handle file(open(path, GENERIC_READ));
    if (!file.isOpen())
        return {identity, {}, lastError()};
    return readOpenFile(file.get(), maxBytes);
}

} // namespace audio
