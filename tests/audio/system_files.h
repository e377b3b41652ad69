#pragma once

#include <memory>
#include <string>
#include <vector>

// What the tests of the sound file do that each system does its own way.
namespace soundtest {

// A kind of file that only this system has and that a sound file must not be, made at a path.
struct SpecialFile {
    const char* name;
    void (*make)(const std::string& path);
};

// Each of them is refused without waiting on it.
std::vector<SpecialFile> specialFiles();

// While this lives, the file at the path, already written, cannot be read by this process: by
// the thread that made this, nor by threads it starts meanwhile.
class ReadingDenied {
public:
    explicit ReadingDenied(const std::string& path);
    ~ReadingDenied();
    ReadingDenied(const ReadingDenied&) = delete;
    ReadingDenied& operator=(const ReadingDenied&) = delete;

private:
    struct Denial;
    std::unique_ptr<Denial> denial_;
};

} // namespace soundtest
