#pragma once

#include <sys/types.h>

namespace bench {

// The resident memory of a process (VmRSS of /proc/PID/status), in MiB.
double residentMebibytes(pid_t pid);

} // namespace bench
