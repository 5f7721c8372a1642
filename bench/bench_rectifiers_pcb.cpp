// The Rectifiers and PCB tools: a key press on the outer trace-width screen to
// its five updated results (store writes included), and opening the via
// screen in the dark appearance.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

#include "platform/store/Settings.h"
#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/pcb/ParasiticScreens.h"
#include "tools/pcb/TraceScreens.h"

namespace {

void TraceWidthKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc25ViewControllerSub1IPAD>(state, 1); }
BENCHMARK(TraceWidthKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenViaScreenDark(benchmark::State& state) {
    bench::Stage stage(true);
    ohm::settings().set(ohm::Key::UseDarkMode, true);
    delete stage.open<Calc5ViewControllerSub8IPAD>();  // the first visit (example values) is not what is measured
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = stage.open<Calc5ViewControllerSub8IPAD>();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        s->disappear(false);
        delete s;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenViaScreenDark)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

