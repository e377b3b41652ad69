// Resident memory of the program half a second after its main window shows, against a bare Qt
// window of the main window's size and place holding one push button captioned as its start
// button, half a second after it shows: each is started as a fresh process, alternately, at the
// scale QT_SCALE_FACTOR in the environment sets. The last line, for the table of all benchmarks:
// "rss_mib program=<median> bare=<median> ratio=<ratio>".
#include "bench/bare_window.h"
#include "bench/comparison.h"
#include "bench/resident_memory.h"
#include "quiz/shown_text.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    try {
        x11::MapTimes maps;
        bench::compareWithBareWindow(
            {"resident memory half a second after the main window shows", "MiB", 1.1, "rss_mib"},
            runs,
            [&] {
                return bench::mebibytesOnceShown(maps, TODOFUKEN_PROGRAM,
                                                 quiz::shown_text::kMainWindowCaption);
            },
            [&] {
                return bench::mebibytesOnceShown(maps, TODOFUKEN_BARE_MAIN_WINDOW,
                                                 bench::kBareMainWindowCaption);
            });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_memory: %s\n", error.what());
        return 1;
    }
    return 0;
}
