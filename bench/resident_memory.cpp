/*
 * Reads a process's resident memory from /proc, and measures a freshly started program once its
 * window has shown and kSettle has passed; the child lives until the reading is taken and is
 * killed as the function returns.
 */
#include "bench/resident_memory.h"

#include "bench/child_process.h"

#include <fstream>
#include <stdexcept>
#include <thread>

namespace bench {

double residentMebibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("cannot read the resident memory of process " + std::to_string(pid));
}

double mebibytesOnceShown(x11::MapTimes& maps, const std::string& program,
                          const std::string& caption) {
    using namespace std::chrono_literals;
    const ChildProcess child(program);
    if (!maps.nextMapOf(caption, x11::Clock::now() + 10s))
        throw std::runtime_error(program + " showed no window \"" + caption + "\"");
    std::this_thread::sleep_for(kSettle);
    return residentMebibytes(child.pid());
}

} // namespace bench
