// From the release of a correct click to the sound on the sound server's output. The real
// program is started afresh again and again in an empty working folder, so the built-in chime
// plays, and a game is played in it as the end-to-end tests play one: each new piece is
// recognised on the screen and brought over its place, and the click that drops it is released
// through XTest, at a known time. The first drop of each run, right after the program has
// loaded its sound, is counted apart from the later ones.
#include "bench/sound_onset.h"
#include "bench/summary.h"
#include "tests/support/board.h"
#include "tests/support/game_play.h"
#include "tests/support/main_window_session.h"
#include "tests/support/x11_connection.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = bench::SoundOnset::Clock;

constexpr int kLaterDrops = 4;
// About as long as a hand takes to click; the program's own pace is not hurried.
constexpr auto kHandPause = 300ms;
constexpr auto kClickHold = 60ms;
constexpr auto kSoundTimeout = 2s;

struct Latencies {
    std::vector<double> first;
    std::vector<double> later;
};

class SoundLatency {
public:
    void run(Latencies& latencies) {
        e2e::MainWindowSession session;
        e2e::GamePlay game(session);
        std::vector<int> placed;
        std::optional<int> piece = game.start();
        for (int drop = 0; drop <= kLaterDrops; ++drop) {
            if (!piece)
                throw std::runtime_error("no new piece was recognised at the start spot");
            game.hold(*piece, e2e::targetCentre(*piece));
            (drop == 0 ? latencies.first : latencies.later).push_back(dropAndListen());
            placed.push_back(*piece);
            piece = game.newPiece(placed);
        }
    }

private:
    double dropAndListen() {
        std::this_thread::sleep_for(kHandPause);
        x_.pressLeftButton();
        std::this_thread::sleep_for(kClickHold);
        const auto released = Clock::now();
        x_.releaseLeftButton();
        const auto heard = onset_.waitForSound(released, released + kSoundTimeout);
        if (!heard)
            throw std::runtime_error("no sound after a correct drop: is the sound server's "
                                     "default output a null sink?");
        return std::chrono::duration<double, std::milli>(*heard - released).count();
    }

    x11::Connection x_;
    bench::SoundOnset onset_;
};

} // namespace

int main(int argc, char* argv[]) {
    // The pieces are recognised by their pictures, which need the application's painting.
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    try {
        SoundLatency bench;
        Latencies latencies;
        for (int run = 0; run < runs; ++run)
            bench.run(latencies);
        const bench::Summary first = bench::summarise(latencies.first);
        const bench::Summary later = bench::summarise(latencies.later);
        std::printf("release of a correct click to sound on the output, over %d runs\n", runs);
        std::printf("  first drop of a run  %s\n", bench::describe(first).c_str());
        std::printf("  later drops (%3zu)    %s\n", latencies.later.size(),
                    bench::describe(later).c_str());
        std::printf("  aim: 35 ms or less for both\n");
        std::printf("latency_ms first=%.1f later=%.1f\n", first.median, later.median);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_sound_latency: %s\n", error.what());
        return 1;
    }
    return 0;
}
