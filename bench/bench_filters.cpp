// The Active Filters screens: a key press on the non-inverting band-pass
// (six fields, two corners, the order warning) to its updated results with
// the stores written, and opening each of the six screens.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/filters/FilterScreens.h"

namespace {

// Touch: a key of field 1's own keyboard, alternating a digit and delete.
void BandPassKeyPressToResults(benchmark::State& state) {
    bench::Stage stage(true);
    auto* s = stage.open<Calc38ViewControllerSub6IPAD>();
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
    benchmark::DoNotOptimize(s->resultTextField(3)->text());
    s->disappear(false);
    delete s;
}
BENCHMARK(BandPassKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
OHM_BENCH_OPEN(Calc38ViewControllerSub1IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub3IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub4IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub5IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub6IPAD);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
