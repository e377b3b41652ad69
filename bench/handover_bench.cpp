// The title window's hand-over: from the title window being mapped, right after its load, to
// the main window being mapped, over repeated starts of the program. Nominal: 1986 ms. The last
// line, for the table of all benchmarks: "handover_ms median=<median> worst_off=<most off>".
#include "bench/child_process.h"
#include "bench/summary.h"
#include "bench/x_watcher.h"
#include "quiz/shown_text.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using bench::Clock;
using namespace std::chrono_literals;

constexpr double kNominalMilliseconds = 1986;

double millisecondsToHandOver(bench::XWatcher& watcher) {
    const bench::ChildProcess child(TODOFUKEN_PROGRAM);
    const auto title =
        watcher.waitForMap(quiz::shown_text::kTitleWindowCaption, Clock::now() + 10s);
    if (!title)
        throw std::runtime_error("the title window did not come");
    const auto main = watcher.waitForMap(quiz::shown_text::kMainWindowCaption, *title + 10s);
    if (!main)
        throw std::runtime_error("the main window did not come");
    return std::chrono::duration<double, std::milli>(*main - *title).count();
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    try {
        bench::XWatcher watcher;
        std::vector<double> times;
        double worstOff = 0;
        for (int run = 0; run < runs; ++run) {
            times.push_back(millisecondsToHandOver(watcher));
            worstOff = std::max(worstOff, std::abs(times.back() - kNominalMilliseconds));
            std::printf("  start %2d: %7.1f ms\n", run + 1, times.back());
        }
        const bench::Summary summary = bench::summarise(times);
        std::printf("title window mapped to main window mapped over %d starts\n", runs);
        std::printf("  %s\n", bench::describe(summary).c_str());
        std::printf("  nominal %.0f ms; worst %.1f ms off (aim: within 20 ms)\n",
                    kNominalMilliseconds, worstOff);
        std::printf("handover_ms median=%.1f worst_off=%.1f\n", summary.median, worstOff);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_handover: %s\n", error.what());
        return 1;
    }
    return 0;
}
