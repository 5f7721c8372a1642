// The Active Filters screens: a key press on the non-inverting band-pass
// (six fields, two corners, the order warning) to its updated results with
// the stores written, and opening each of the six screens.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/filters/FilterScreens.h"

namespace {

void BandPassKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc38ViewControllerSub6IPAD>(state); }
BENCHMARK(BandPassKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

OHM_BENCH_OPEN(Calc38ViewControllerSub1IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub3IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub4IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub5IPAD);
OHM_BENCH_OPEN(Calc38ViewControllerSub6IPAD);

}  // namespace

