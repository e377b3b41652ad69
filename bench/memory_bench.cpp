// Resident memory of the program half a second after its main window shows, against a bare Qt
// window of the main window's size and place holding one push button captioned as its start
// button, half a second after it shows: each is started as a fresh process, alternately, at the
// scale QT_SCALE_FACTOR in the environment sets. The last line, for the table of all benchmarks:
// "rss_mib program=<median> bare=<median> ratio=<ratio>".
#include "bench/bare_window.h"
#include "bench/child_process.h"
#include "bench/comparison.h"
#include "bench/resident_memory.h"
#include "bench/x_watcher.h"
#include "quiz/shown_text.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using bench::Clock;
using namespace std::chrono_literals;

constexpr auto kSettle = 500ms;

double mebibytesOnceShown(bench::XWatcher& watcher, const std::string& program,
                          const std::string& caption) {
    const bench::ChildProcess child(program);
    if (!watcher.waitForMap(caption, Clock::now() + 10s))
        throw std::runtime_error(program + " showed no window \"" + caption + "\"");
    std::this_thread::sleep_for(kSettle);
    return bench::residentMebibytes(child.pid());
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    try {
        bench::XWatcher watcher;
        bench::compareWithBareWindow(
            {"resident memory half a second after the main window shows", "MiB", 1.1, "rss_mib"},
            runs,
            [&] {
                return mebibytesOnceShown(watcher, TODOFUKEN_PROGRAM,
                                          quiz::shown_text::kMainWindowCaption);
            },
            [&] {
                return mebibytesOnceShown(watcher, TODOFUKEN_BARE_MAIN_WINDOW,
                                          bench::kBareMainWindowCaption);
            });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_memory: %s\n", error.what());
        return 1;
    }
    return 0;
}
