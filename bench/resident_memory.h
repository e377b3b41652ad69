#pragma once

#include "tests/support/x11_map_times.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace bench {

// How long after a window shows its program's memory is read: what it draws and lays out to
// show itself is in place by then.
inline constexpr std::chrono::milliseconds kSettle{500};

// The resident memory of a process (VmRSS of /proc/PID/status), in MiB.
double residentMebibytes(pid_t pid);

// The resident memory of a program started afresh, kSettle after it shows a window of that
// caption, in MiB.
double mebibytesOnceShown(x11::MapTimes& maps, const std::string& program,
                          const std::string& caption);

} // namespace bench
