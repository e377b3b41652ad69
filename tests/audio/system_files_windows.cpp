#include "tests/audio/system_files.h"

#include <filesystem>

#include <windows.h>

namespace soundtest {

// Windows has no FIFO or device that a relative file name could stand for.
std::vector<SpecialFile> specialFiles() {
    return {};
}

// As a program that opens a file for itself alone holds it: every other opening fails, with a
// sharing violation.
struct ReadingDenied::Denial {
    HANDLE file;
};

ReadingDenied::ReadingDenied(const std::string& path)
    : denial_(std::make_unique<Denial>(
          Denial{::CreateFileW(std::filesystem::path(path).c_str(), GENERIC_READ, 0, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)})) {}

ReadingDenied::~ReadingDenied() {
    if (denial_->file != INVALID_HANDLE_VALUE)
        ::CloseHandle(denial_->file);
}

} // namespace soundtest
