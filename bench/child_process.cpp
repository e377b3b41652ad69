#include "bench/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace bench {
namespace {

// The words that start a program of this build: the program itself or, when
// TODOFUKEN_BENCH_WINDOWS_BUILD names the folder of a Windows build, the Windows program of the
// same name there under Wine, which shows real X windows and is a process of this machine like
// any other: the benchmarks measure the game for Windows as they measure this build.
std::vector<std::string> commandFor(const std::string& program) {
    const char* windowsBuild = std::getenv("TODOFUKEN_BENCH_WINDOWS_BUILD");
    if (!windowsBuild || !*windowsBuild)
        return {program};
    const std::filesystem::path windowsProgram =
        std::filesystem::path(windowsBuild) /
        std::filesystem::path(program).filename().concat(".exe");
    if (!std::filesystem::is_regular_file(windowsProgram))
        throw std::runtime_error("the Windows build has no " + windowsProgram.string());
    return {"wine", windowsProgram.string()};
}

} // namespace

ChildProcess::ChildProcess(const std::string& program) {
    const std::vector<std::string> command = commandFor(program);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + command.back());
}

ChildProcess::~ChildProcess() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

} // namespace bench
