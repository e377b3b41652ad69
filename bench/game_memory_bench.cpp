// What a whole game adds to the program's memory. The program is started as the end-to-end tests
// start it and a whole game is played through XTest as they play one: each new piece recognised
// on the screen, held over its place and dropped there. Its resident memory is read half a second
// after the first piece shows and half a second after the last is placed; the floor is a bare Qt
// window of the main window's size holding one push button captioned as its start button, read
// half a second after it shows, started alternately with the program at the scale QT_SCALE_FACTOR
// in the environment sets. The last line, for the table of all benchmarks:
// "game_rss_mib bare=<median> start=<median> end=<median> added=<median, percent of bare>".
#include "bench/bare_window.h"
#include "bench/resident_memory.h"
#include "bench/summary.h"
#include "quiz/prefecture_table.h"
#include "tests/support/board.h"
#include "tests/support/game_play.h"
#include "tests/support/main_window_session.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct GameMemory {
    double atStart;
    double atEnd;
};

GameMemory playAWholeGame() {
    e2e::MainWindowSession session;
    e2e::GamePlay game(session);
    const auto pid = static_cast<pid_t>(session.run().processId());
    std::vector<int> placed;
    std::optional<int> piece = game.start();
    std::this_thread::sleep_for(bench::kSettle);
    const double atStart = bench::residentMebibytes(pid);
    while (piece) {
        game.hold(*piece, e2e::targetCentre(*piece, session.ratio()));
        game.dropOnItsPlace(*piece);
        placed.push_back(*piece);
        if (std::ssize(placed) == quiz::kPrefectureCount)
            break;
        piece = game.newPiece(placed);
    }
    if (std::ssize(placed) != quiz::kPrefectureCount)
        throw std::runtime_error("the game stopped after " + std::to_string(placed.size()) +
                                 " pieces: no new piece was recognised at the start spot");
    std::this_thread::sleep_for(bench::kSettle);
    return {atStart, bench::residentMebibytes(pid)};
}

} // namespace

int main(int argc, char* argv[]) {
    // The pieces are recognised by their pictures, which need the application's painting.
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    try {
        x11::MapTimes maps;
        std::vector<double> bare;
        std::vector<double> start;
        std::vector<double> end;
        std::vector<double> added;
        for (int run = 0; run < runs; ++run) {
            const GameMemory game = playAWholeGame();
            bare.push_back(bench::mebibytesOnceShown(maps, TODOFUKEN_BARE_MAIN_WINDOW,
                                                     bench::kBareMainWindowCaption));
            start.push_back(game.atStart);
            end.push_back(game.atEnd);
            added.push_back((game.atEnd - game.atStart) / bare.back() * 100);
            std::printf("  game %d: %.1f MiB at the first piece, %.1f MiB after the last; bare "
                        "main window %.1f MiB\n",
                        run + 1, game.atStart, game.atEnd, bare.back());
        }
        const bench::Summary ofAdded = bench::summarise(added);
        std::printf("resident memory a whole game adds, over %d games\n", runs);
        std::printf("  %s of the bare main window (aim: 5 %% or less)\n",
                    bench::describe(ofAdded, "%").c_str());
        std::printf("game_rss_mib bare=%.1f start=%.1f end=%.1f added=%.1f\n",
                    bench::summarise(bare).median, bench::summarise(start).median,
                    bench::summarise(end).median, ofAdded.median);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_game_memory: %s\n", error.what());
        return 1;
    }
    return 0;
}
