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

// Touch: the dBm field's own keyboard, a digit and delete in turn.
void CrossConverterKeyPress(benchmark::State& state) {
    bench::Stage stage(true);
    auto* s = stage.open<Calc32ViewControllerSub1IPAD>();
    ohm::TextField* f = s->textField(3);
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
    benchmark::DoNotOptimize(s->textField(9)->text());
    s->disappear(false);
    delete s;
}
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
