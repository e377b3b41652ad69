// The title window's hand-over: from the title window being mapped, right after its load, to
// the main window being mapped, over repeated starts of the program. Nominal: 1986 ms. Then from
// the main window being mapped to its first frame on the screen: a spot of the map inside 和歌山県,
// below the title window, turning the prefecture's red. At 1x. The last line, for the table of
// all benchmarks: "handover_ms median=<median> worst_off=<most off> first_frame=<median>".
#include "bench/child_process.h"
#include "bench/screen_pixel.h"
#include "bench/summary.h"
#include "quiz/shown_text.h"
#include "tests/support/x11_map_times.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using bench::Clock;
using namespace std::chrono_literals;

constexpr double kNominalMilliseconds = 1986;
// The main window's client area is at 177, 55 on the screen, and the map at its top-left.
constexpr int kMapSpotX = 177 + 309;
constexpr int kMapSpotY = 55 + 406;
constexpr std::uint32_t kWakayamaRed = 0xff0000;

struct HandOver {
    double mapped;     // from the title window's map
    double firstFrame; // from the main window's map
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

HandOver timeHandOver(x11::MapTimes& maps, const x11::Connection& x) {
    const bench::ChildProcess child(TODOFUKEN_PROGRAM);
    const auto title = maps.nextMapOf(quiz::shown_text::kTitleWindowCaption, Clock::now() + 10s);
    if (!title)
        throw std::runtime_error("the title window did not come");
    const auto main = maps.nextMapOf(quiz::shown_text::kMainWindowCaption, *title + 10s);
    if (!main)
        throw std::runtime_error("the main window did not come");
    const auto painted = bench::waitForPixel(x, kMapSpotX, kMapSpotY, kWakayamaRed, *main + 5s);
    if (!painted)
        throw std::runtime_error("the main window showed no map");
    return {millisecondsBetween(*title, *main), millisecondsBetween(*main, *painted)};
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    try {
        x11::MapTimes maps;
        const x11::Connection x;
        std::vector<double> times;
        std::vector<double> firstFrames;
        double worstOff = 0;
        for (int run = 0; run < runs; ++run) {
            const HandOver handOver = timeHandOver(maps, x);
            times.push_back(handOver.mapped);
            firstFrames.push_back(handOver.firstFrame);
            worstOff = std::max(worstOff, std::abs(times.back() - kNominalMilliseconds));
            std::printf("  start %2d: %7.1f ms, first frame %5.1f ms later\n", run + 1,
                        times.back(), firstFrames.back());
        }
        const bench::Summary summary = bench::summarise(times);
        const bench::Summary firstFrame = bench::summarise(firstFrames);
        std::printf("title window mapped to main window mapped over %d starts\n", runs);
        std::printf("  %s\n", bench::describe(summary).c_str());
        std::printf("  nominal %.0f ms; worst %.1f ms off (aim: within 20 ms)\n",
                    kNominalMilliseconds, worstOff);
        std::printf("main window mapped to its first frame: %s\n",
                    bench::describe(firstFrame).c_str());
        std::printf("handover_ms median=%.1f worst_off=%.1f first_frame=%.1f\n", summary.median,
                    worstOff, firstFrame.median);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_handover: %s\n", error.what());
        return 1;
    }
    return 0;
}
