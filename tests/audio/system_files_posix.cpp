#include "tests/audio/system_files.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace soundtest {

std::vector<SpecialFile> specialFiles() {
    return {
        {"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"Device",
         [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
    };
}

// Root reads a file whatever its mode. While this lives, the calling thread, and the threads it
// starts, are held to the permission bits like any other user, so that a file of mode 000
// really cannot be read.
struct ReadingDenied::Denial {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
};

ReadingDenied::ReadingDenied(const std::string& path) : denial_(std::make_unique<Denial>()) {
    EXPECT_EQ(::chmod(path.c_str(), 0), 0);
    syscall(SYS_capget, &denial_->header, denial_->saved);
    __user_cap_data_struct reduced[2] = {denial_->saved[0], denial_->saved[1]};
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &denial_->header, reduced);
}

ReadingDenied::~ReadingDenied() {
    syscall(SYS_capset, &denial_->header, denial_->saved);
}

} // namespace soundtest
