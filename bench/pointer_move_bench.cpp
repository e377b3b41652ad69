// One pointer move over the board with its repaint, against a repaint of the whole window. The
// main window runs a game with the piece each benchmark names: a typical one (the median box
// size) and the largest (北海道). The pointer sweeps to and fro in small steps as a hand drags,
// and each move is handled and painted before the next. Run offscreen or on an X server, at any
// device pixel ratio (QT_SCALE_FACTOR=2).
#include "quiz/prefecture_table.h"
#include "quiz/random_source.h"
#include "quiz/sound_player.h"
#include "tests/ui/paint_recorder.h"
#include "ui/form1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>

namespace {

// Asks the one piece it was given, every time.
class OnePiece : public quiz::RandomSource {
public:
    explicit OnePiece(std::int16_t piece) : piece_(piece) {}
    void reseedFromClock() override {}
    float next() override { return (static_cast<float>(piece_) + 0.5f) / quiz::kPrefectureCount; }

private:
    std::int16_t piece_;
};

// Nothing is dropped while the benchmark drags, so nothing is ever played.
class NoSound : public quiz::SoundPlayer {
public:
    void playFile(const std::string&) override {}
};

// The pieces from the smallest box to the largest.
std::array<std::int16_t, quiz::kPrefectureCount> piecesBySize() {
    std::array<std::int16_t, quiz::kPrefectureCount> pieces;
    std::iota(pieces.begin(), pieces.end(), std::int16_t{0});
    const auto area = [](std::int16_t i) {
        return static_cast<int>(quiz::kPrefectures[i].width) * quiz::kPrefectures[i].height;
    };
    std::ranges::stable_sort(pieces, {}, area);
    return pieces;
}

double pixels(const QRegion& region) {
    double sum = 0;
    for (const QRect& rect : region)
        sum += static_cast<double>(rect.width()) * rect.height();
    return sum;
}

std::unique_ptr<ui::Form1> gameWith(std::int16_t piece) {
    auto form =
        std::make_unique<ui::Form1>(std::make_unique<NoSound>(), std::make_unique<OnePiece>(piece));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    form->Command1().click();
    QApplication::processEvents();
    return form;
}

// Over the middle of the board, two pixels a step, back and forth.
QPointF sweep(std::int64_t step) {
    const std::int64_t phase = step % 200;
    const double offset = phase < 100 ? phase : 200 - phase;
    return {200 + 2 * offset, 250 + offset};
}

void movePointer(QWidget& window, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
}

// per_second: moves a second of wall time; repainted_px: the logical pixels the move had
// repainted; changed_px: the piece's and the name tag's old and new places together, which is
// all that a move needs to repaint.
void BM_PointerMove(benchmark::State& state, std::int16_t piece) {
    const auto form = gameWith(piece);
    if (!form) {
        state.SkipWithError("the window was not shown");
        return;
    }
    state.SetLabel(quiz::kPrefectures[piece].name);
    const platform::Item& dragged = form->Image1(piece);
    const platform::Item& nameTag = form->Label1();
    test::PaintRecorder recorder(*form);
    double repainted = 0;
    double changed = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        const QRegion before = QRegion(dragged.geometry()) + nameTag.geometry();
        recorder.painted = QRegion();
        movePointer(*form, sweep(n++));
        QApplication::processEvents();
        repainted += pixels(recorder.painted);
        changed += pixels(before + dragged.geometry() + nameTag.geometry());
    }
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    state.counters["repainted_px"] = repainted / static_cast<double>(n);
    state.counters["changed_px"] = changed / static_cast<double>(n);
}

void BM_FullWindowRepaint(benchmark::State& state, std::int16_t piece) {
    const auto form = gameWith(piece);
    if (!form) {
        state.SkipWithError("the window was not shown");
        return;
    }
    std::int64_t n = 0;
    for (auto _ : state) {
        form->repaint();
        ++n;
    }
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto pieces = piecesBySize();
    const std::int16_t typical = pieces[pieces.size() / 2];
    const std::int16_t largest = pieces.back();
    benchmark::RegisterBenchmark("BM_PointerMove/typical", BM_PointerMove, typical)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PointerMove/largest", BM_PointerMove, largest)->UseRealTime();
    benchmark::RegisterBenchmark("BM_FullWindowRepaint", BM_FullWindowRepaint, largest)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
