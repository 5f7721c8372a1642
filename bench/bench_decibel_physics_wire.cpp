// The decibel, physics and wire screens: a key press on the cross converter
// to its rewritten fields, one slider step of the dBm nomogram, and opening
// each screen.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/BitsScreen.h"
#include "tools/decibel/CrossConverterScreen.h"
#include "tools/decibel/GainLossScreen.h"
#include "tools/decibel/NomogramScreens.h"
#include "tools/decibel/VswrScreen.h"
#include "tools/physics/NmColorScreen.h"
#include "tools/physics/OhmsLawScreen.h"
#include "tools/physics/PassiveCoolingScreen.h"
#include "tools/physics/RmsScreen.h"
#include "tools/physics/SoundSpeedScreen.h"
#include "tools/wire/AwgScreen.h"
#include "tools/wire/PropagationDelayScreen.h"
#include "tools/wire/WireAmpacityScreen.h"

namespace {

void CrossConverterKeyPress(benchmark::State& state) { bench::keyPressToResults<Calc32ViewControllerSub1IPAD>(state, 3); }
BENCHMARK(CrossConverterKeyPress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NomogramSliderStep(benchmark::State& state) {
    bench::Stage stage(false);
    auto* s = stage.open<Calc32ViewControllerSub3IPAD>();
    int level = 0;
    for (auto _ : state) {
        s->sliderValueChanged(level);
        level = level == 0 ? 1 : 0;
    }
    benchmark::DoNotOptimize(s->resultTextField(7)->text());
    s->disappear(false);
    delete s;
}
BENCHMARK(NomogramSliderStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

OHM_BENCH_OPEN(Calc32ViewControllerSub1IPAD);
OHM_BENCH_OPEN(Calc32ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc32ViewControllerSub3IPAD);
OHM_BENCH_OPEN(Calc32ViewControllerSub4IPAD);
OHM_BENCH_OPEN(Calc32ViewControllerSub5IPAD);
OHM_BENCH_OPEN(Calc32ViewControllerSub6IPAD);
OHM_BENCH_OPEN(Calc13ViewControllerIPAD);
OHM_BENCH_OPEN(Calc28ViewControllerIPAD);
OHM_BENCH_OPEN(Calc29ViewControllerIPAD);
OHM_BENCH_OPEN(Calc30ViewControllerIPAD);
OHM_BENCH_OPEN(Calc31ViewControllerIPAD);
OHM_BENCH_OPEN(Calc26ViewControllerIPAD);
OHM_BENCH_OPEN(Calc27ViewControllerIPAD);
OHM_BENCH_OPEN(Calc7ViewControllerIPAD);

}  // namespace

