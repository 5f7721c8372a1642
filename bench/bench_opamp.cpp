// The OpAmp Circuits screens: a key into the summing amplifier to its nine
// results (stores written), a move of the inverting Schmitt trigger's input
// slider to its LED, results and lines, and opening each screen, on the
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/opamp/AmplifierScreen.h"
#include "tools/opamp/ComparatorScreen.h"
#include "tools/opamp/IdealStageScreen.h"
#include "tools/opamp/OpAmpPages.h"

namespace {

using bench::Stage;

template <class S> void close(S* s) {
    s->disappear(false);
    delete s;
    QCoreApplication::processEvents();
}

// A digit and a delete into V1, alternating: every key stores the field and
// recomputes all nine results.
void SummingKeyPress(benchmark::State& state) {
    Stage stage(false);
    auto* s = stage.open<Calc3ViewControllerSub4IPAD>();
    ohm::TextField* f = s->textField(4);
    f->becomeFirstResponder();
    f->setFocus();
    f->setCursorPosition(int(f->text().size()));
    QCoreApplication::processEvents();
    bool digit = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_7 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("7") : QString());
        QApplication::sendEvent(f, &press);
        digit = !digit;
    }
    benchmark::DoNotOptimize(s->resultTextField(8)->text());
    close(s);
}
BENCHMARK(SummingKeyPress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The input swept across both thresholds and back, as a drag reports it.
void SchmittSliderMove(benchmark::State& state) {
    Stage stage(false);
    auto* s = stage.open<Calc3ViewControllerSub9IPAD>();
    const double steps[] = {1.0, 2.5, 3.0, 4.5, 2.5, 2.0};
    size_t i = 0;
    for (auto _ : state) {
        s->inputSliderMoved(steps[i]);
        i = (i + 1) % std::size(steps);
    }
    benchmark::DoNotOptimize(s->outputHigh());
    close(s);
}
BENCHMARK(SchmittSliderMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <class S> void OpenScreen(benchmark::State& state) {
    Stage stage(false);
    close(stage.open<S>());  // the first visit is not what is measured
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = stage.open<S>();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        close(s);
    }
}
#define OPEN(S) \
    BENCHMARK_TEMPLATE(OpenScreen, S)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true)
OPEN(Calc3ViewControllerSub1IPAD);
OPEN(Calc3ViewControllerSub2IPAD);
OPEN(Calc3ViewControllerSub3IPAD);
OPEN(Calc3ViewControllerSub4IPAD);
OPEN(Calc3ViewControllerSub5IPAD);
OPEN(Calc3ViewControllerSub6IPAD);
OPEN(Calc3ViewControllerSub7IPAD);
OPEN(Calc3ViewControllerSub8IPAD);
OPEN(Calc3ViewControllerSub9IPAD);
OPEN(Calc3ViewControllerSub10IPAD);
OPEN(Calc3ViewControllerSub11IPAD);

}  // namespace

