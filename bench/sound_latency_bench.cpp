// From the release of a correct click to the sound on the sound server's output. The real
// program is started afresh again and again, a game is started in it, and pieces are dropped at
// a spot where every piece is accepted; the first drop of each run is counted apart from the
// later ones, as it comes right after the program has loaded its sound.
#include "bench/child_process.h"
#include "bench/sound_onset.h"
#include "bench/summary.h"
#include "bench/x_pointer.h"
#include "bench/x_watcher.h"
#include "platform/placement.h"
#include "quiz/prefecture_table.h"
#include "ui/form1_layout.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using namespace std::chrono_literals;
namespace layout = ui::form1_layout;

constexpr int kLaterDrops = 4;
constexpr std::uint32_t kLightYellow = 0xFFFF80;
// About as long as a hand takes between these steps; the program's own pace is not hurried.
constexpr auto kHandPause = 300ms;
constexpr auto kHandStep = 50ms;
constexpr auto kClickHold = 60ms;
constexpr auto kSoundTimeout = 2s;
constexpr auto kSoundOver = 700ms; // the chime lasts 0.3 s

// A spot right of and below every piece's place: a drop there is accepted whatever the piece.
QPoint acceptedEverywhere() {
    int left = 0;
    int top = 0;
    for (const quiz::PrefectureRow& row : quiz::kPrefectures) {
        left = std::max<int>(left, row.left);
        top = std::max<int>(top, row.top);
    }
    return {platform::twipsToPixels(left) + 2, platform::twipsToPixels(top) + 2};
}

// The program's working folder, fresh and empty: no sound file, so the built-in chime plays.
class EmptyWorkingFolder {
public:
    EmptyWorkingFolder() : previous_(std::filesystem::current_path()) {
        char pattern[] = "/tmp/todofuken-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            throw std::runtime_error("cannot make a working folder");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~EmptyWorkingFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    EmptyWorkingFolder(const EmptyWorkingFolder&) = delete;
    EmptyWorkingFolder& operator=(const EmptyWorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

class Session {
public:
    Session() : client_(platform::pixelRect(layout::kClientArea).topLeft()) {}

    void run(std::vector<double>& first, std::vector<double>& later) {
        pointer_.moveTo(0, 0);
        const bench::ChildProcess program(TODOFUKEN_PROGRAM);
        waitForMainWindow();
        std::this_thread::sleep_for(kHandPause);
        click(client_ + platform::pixelRect(layout::kCommand1).center());
        std::this_thread::sleep_for(kHandPause);
        first.push_back(dropAndListen());
        for (int drop = 0; drop < kLaterDrops; ++drop)
            later.push_back(dropAndListen());
    }

private:
    void waitForMainWindow() {
        const auto deadline = Clock::now() + 20s;
        const QPoint face =
            client_ + platform::pixelRect(layout::kCommand1).topLeft() + QPoint(2, 2);
        if (!watcher_.waitForMap("都道府県パズル", deadline) ||
            !watcher_.waitForPixel(face.x(), face.y(), kLightYellow, deadline))
            throw std::runtime_error("the main window did not appear");
    }

    void click(QPoint at) {
        pointer_.moveTo(at.x(), at.y());
        pointer_.press();
        std::this_thread::sleep_for(kClickHold);
        pointer_.release();
    }

    // Brings the new piece under the pointer, as moving the hand to the map does, and drops it.
    // The hand comes from a little way off: moves so close together that Qt takes them as one,
    // ending where the pointer already was, would not move the piece.
    double dropAndListen() {
        const QPoint spot = client_ + acceptedEverywhere();
        pointer_.moveTo(spot.x() - 20, spot.y());
        std::this_thread::sleep_for(kHandStep);
        pointer_.moveTo(spot.x(), spot.y());
        std::this_thread::sleep_for(kHandPause);
        pointer_.press();
        std::this_thread::sleep_for(kClickHold);
        const auto released = Clock::now();
        pointer_.release();
        const auto heard = onset_.waitForSound(released, released + kSoundTimeout);
        if (!heard)
            throw std::runtime_error("no sound after a correct drop: does the sound server's "
                                     "default output have a monitor?");
        std::this_thread::sleep_for(kSoundOver);
        return std::chrono::duration<double, std::milli>(*heard - released).count();
    }

    const QPoint client_;
    bench::XWatcher watcher_;
    bench::XPointer pointer_;
    bench::SoundOnset onset_;
};

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    try {
        const EmptyWorkingFolder folder;
        Session session;
        std::vector<double> first;
        std::vector<double> later;
        for (int run = 0; run < runs; ++run)
            session.run(first, later);
        const bench::Summary ofFirst = bench::summarise(first);
        const bench::Summary ofLater = bench::summarise(later);
        std::printf("release of a correct click to sound on the output, over %d runs\n", runs);
        std::printf("  first drop of a run  %s\n", bench::describe(ofFirst).c_str());
        std::printf("  later drops (%2d)     %s\n", kLaterDrops * runs,
                    bench::describe(ofLater).c_str());
        std::printf("  aim: 35 ms or less for both\n");
        std::printf("latency_ms first=%.1f later=%.1f\n", ofFirst.median, ofLater.median);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "todofuken_bench_sound_latency: %s\n", error.what());
        return 1;
    }
    return 0;
}
