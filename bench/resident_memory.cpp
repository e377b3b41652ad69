#include "bench/resident_memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

double residentMebibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("cannot read the resident memory of process " + std::to_string(pid));
}

} // namespace bench
