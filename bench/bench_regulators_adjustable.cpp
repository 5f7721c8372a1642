// The adjustable regulator screens: a key press to the results and the four
// nearby pairs, a flip of the calculation method (caption, formula picture,
// results), and opening each screen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_stage.h"
#include "tools/regulators/AdjustableScreen.h"

namespace {

void PositiveKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc23ViewControllerSub3IPAD>(state, 1); }
BENCHMARK(PositiveKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NegativeKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc23ViewControllerSub4IPAD>(state, 4); }
BENCHMARK(NegativeKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void MethodFlip(benchmark::State& state) {
    bench::Stage stage(true);
    auto* s = stage.open<Calc23ViewControllerSub3IPAD>();
    for (auto _ : state) s->runLDOCalculationMethodButtonRoutine();
    benchmark::DoNotOptimize(s->calculationMethod());
}
BENCHMARK(MethodFlip)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

OHM_BENCH_OPEN(Calc23ViewControllerSub3IPAD);
OHM_BENCH_OPEN(Calc23ViewControllerSub4IPAD);

}  // namespace

