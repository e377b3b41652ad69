#pragma once

#include <string>
#include <sys/types.h>

namespace bench {

// A program started as a fresh process, its output discarded, and ended with it: this build's
// program of that path, or the Windows build's of the same name under Wine (child_process.cpp).
class ChildProcess {
public:
    explicit ChildProcess(const std::string& program);
    ~ChildProcess();

    pid_t pid() const { return pid_; }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    pid_t pid_ = -1;
};

} // namespace bench
