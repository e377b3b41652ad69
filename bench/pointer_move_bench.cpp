// One pointer move over the board with its repaint, against a repaint of the whole window. The
// main window runs a game, and the pointer sweeps to and fro in small steps as a hand drags;
// each move is handled and painted before the next. Run offscreen or on an X server.
#include "ui/form1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the pixels that paint events ask the widgets to paint.
class PaintCounter : public QObject {
public:
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(rect.width()) * rect.height();
        return false;
    }
};

std::unique_ptr<ui::Form1> startedGame() {
    auto form = std::make_unique<ui::Form1>();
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

template <typename Step> void runWithPaintCount(benchmark::State& state, Step step) {
    const auto form = startedGame();
    if (!form) {
        state.SkipWithError("the window was not shown");
        return;
    }
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    std::int64_t n = 0;
    for (auto _ : state) {
        step(*form, n++);
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&counter);
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    state.counters["painted_px"] = counter.pixels / static_cast<double>(n);
}

void BM_PointerMove(benchmark::State& state) {
    runWithPaintCount(state, [](ui::Form1& form, std::int64_t n) { movePointer(form, sweep(n)); });
}

void BM_FullWindowRepaint(benchmark::State& state) {
    runWithPaintCount(state, [](ui::Form1& form, std::int64_t) { form.repaint(); });
}

BENCHMARK(BM_PointerMove)->UseRealTime();
BENCHMARK(BM_FullWindowRepaint)->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
