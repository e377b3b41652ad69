// Start of the program to the first frame of its first window, against a bare Qt window of the
// same size and place: each is started as a fresh process again and again, alternately, and
// the time runs until a pixel that both paint white shows white on the screen. Both start at the
// scale QT_SCALE_FACTOR in the environment sets, as on a scaled desktop, or at the desktop's own
// (TODOFUKEN_BENCH_DESKTOP_SCALE, below). The last line, for the table of all benchmarks:
// "start_ms program=<median> bare=<median> ratio=<ratio>".
#include "bench/child_process.h"
#include "bench/comparison.h"
#include "bench/screen_pixel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using bench::Clock;
using namespace std::chrono_literals;

// Inside the white margin right of and below the title window's banner, and inside the bare
// window, which is all white: in pixels, which the scale makes device pixels.
constexpr int kProbeX = 226 + 429;
constexpr int kProbeY = 192 + 229;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct Probe {
    int x;
    int y;
};

// The scale QT_SCALE_FACTOR sets or, where the desktop scales the programs itself (Wine at 144
// dots per inch), the one TODOFUKEN_BENCH_DESKTOP_SCALE tells.
Probe probeAtScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    if (!factor)
        factor = std::getenv("TODOFUKEN_BENCH_DESKTOP_SCALE");
    const double scale = factor ? std::atof(factor) : 1.0;
    return {static_cast<int>(kProbeX * scale), static_cast<int>(kProbeY * scale)};
}

double millisecondsToFirstFrame(const x11::Connection& x, Probe probe, const std::string& program) {
    const std::uint32_t before = bench::screenPixel(x, probe.x, probe.y);
    if (before == kWhite)
        throw std::runtime_error("the screen is already white where the first frame is looked "
                                 "for: run on an empty display");
    const auto started = Clock::now();
    std::optional<Clock::time_point> shown;
    {
        const bench::ChildProcess child(program);
        shown = bench::waitForPixel(x, probe.x, probe.y, kWhite, started + 10s);
    }
    if (!shown)
        throw std::runtime_error(program + " showed no window");
    // The next start begins on the empty screen again.
    bench::waitForPixel(x, probe.x, probe.y, before, Clock::now() + 5s);
    return std::chrono::duration<double, std::milli>(*shown - started).count();
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    try {
        const x11::Connection x;
        const Probe probe = probeAtScale();
        bench::compareWithBareWindow(
            {"start to first frame", "ms", 1.12, "start_ms"}, runs,
            [&] { return millisecondsToFirstFrame(x, probe, TODOFUKEN_PROGRAM); },
            [&] { return millisecondsToFirstFrame(x, probe, TODOFUKEN_BARE_WINDOW); });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
