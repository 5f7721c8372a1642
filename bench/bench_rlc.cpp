// The RLC Circuits screens: a key press on the series RLC screen to its nine
// updated results, a key press on a finder to its written-back component
// (field, keys, labels and marks), and opening each of the nine screens.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/rlc/RlcScreens.h"

namespace {

// Touch: a key of field 1's own keyboard, alternating a digit and delete.
template <class S>
void KeyPress(benchmark::State& state) {
    bench::Stage stage(true);
    auto* s = stage.open<S>();
    ohm::TextField* f = s->textField(1);
    f->becomeFirstResponder();
    QCoreApplication::processEvents();
    auto* kb = qobject_cast<KeyboardBase*>(f->inputView());
    KeyboardKey* one = kb ? bench::keyTitled(kb, "1") : nullptr;
    if (!one) {
        state.SkipWithError("no keyboard");
        return;
    }
    f->setCursorPosition(int(f->text().size()));
    bool digit = true;
    for (auto _ : state) {
        (digit ? one : kb->deleteButton())->click();
        digit = !digit;
    }
    benchmark::DoNotOptimize(s->textField(2)->text());
    s->disappear(false);
    delete s;
}
void SeriesRlcKeyPressToResults(benchmark::State& state) { KeyPress<Calc2ViewControllerSub5IPAD>(state); }
void FinderKeyPressToWriteBack(benchmark::State& state) { KeyPress<Calc2ViewControllerSub7IPAD>(state); }
BENCHMARK(SeriesRlcKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FinderKeyPressToWriteBack)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <class S>
void Open(benchmark::State& state) {
    bench::Stage stage(true);
    delete stage.open<S>();  // the first visit (example values) is not what is measured
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = stage.open<S>();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        s->disappear(false);
        delete s;
        QCoreApplication::processEvents();
    }
}
#define OHM_BENCH_OPEN(Cls) \
    BENCHMARK(Open<Cls>)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true)
OHM_BENCH_OPEN(Calc2ViewControllerSub1IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub3IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub4IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub5IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub6IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub7IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub8IPAD);
OHM_BENCH_OPEN(Calc2ViewControllerSub9IPAD);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
