// The RLC Circuits screens: a key press on the series RLC screen to its nine
// updated results, a key press on a finder to its written-back component
// (field, keys, labels and marks), and opening each of the nine screens.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/rlc/RlcScreens.h"

namespace {

void SeriesRlcKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc2ViewControllerSub5IPAD>(state); }
void FinderKeyPressToWriteBack(benchmark::State& state) { bench::keyPressToResults<Calc2ViewControllerSub7IPAD>(state); }
BENCHMARK(SeriesRlcKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FinderKeyPressToWriteBack)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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

