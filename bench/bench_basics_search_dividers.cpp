// The Basics search and divider screens: a key press on the Find R circuit
// screen to its six searched circuits (stores written), a further-circuits
// list built and presented (its first paint with the window's not counted), and opening the voltage divider with its variant and the
// extended divider, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/basics/dividers/ExtendedDividerScreen.h"
#include "tools/basics/dividers/VoltageDividerHost.h"
#include "tools/basics/search/TargetScreens.h"

namespace {

using bench::Stage;
using bench::keyTitled;

// Touch: a digit and delete in turn on the target field's keyboard.
void FindRCircuitKeyPress(benchmark::State& state) {
    Stage stage(true);
    auto* s = stage.open<Calc1ViewControllerSub17IPAD>();
    ohm::TextField* f = s->textField(1);
    f->becomeFirstResponder();
    QCoreApplication::processEvents();
    auto* kb = qobject_cast<KeyboardBase*>(f->inputView());
    KeyboardKey* one = kb ? keyTitled(kb, "1") : nullptr;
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
    benchmark::DoNotOptimize(s->resultTextField(0)->text());
    s->disappear(false);
    delete s;
}
BENCHMARK(FindRCircuitKeyPress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ShowMoreList(benchmark::State& state) {
    Stage stage(true);
    auto* s = stage.open<Calc1ViewControllerSub17IPAD>();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s->showMoreOverlayView(2);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        QCoreApplication::processEvents();  // its first paint, not timed
        s->closeMoreOverlayView();
        QCoreApplication::processEvents();
    }
    s->disappear(false);
    delete s;
}
BENCHMARK(ShowMoreList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

template <class S>
void OpenScreen(benchmark::State& state) {
    Stage stage(true);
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
BENCHMARK(OpenScreen<Calc1ViewControllerSub3IPAD>)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenScreen<Calc1ViewControllerSub3bIPAD>)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenScreen<Calc1ViewControllerSub17IPAD>)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

