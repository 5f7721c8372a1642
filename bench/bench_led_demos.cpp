// The LED demonstration pages: a second of both liquids of the water-level
// page on a pad-sized window (40 ticks, each drawn), 100 visits of that page
// (timers after leaving and views kept as counters), a key press on the light
// barrier to its lines, LED and stores, a second of the off-delay discharge
// (10 ticks, drawn), and opening each page.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_stage.h"
#include "platform/foundation/ScreenTimer.h"
#include "tools/led/demos/LedCalcScreens.h"
#include "tools/led/demos/LedDemoScreens.h"
#include "tools/led/demos/LiquidView.h"

namespace {

void WaterLevelOneSecondOfLiquids(benchmark::State& state) {
    bench::Stage stage(false);
    auto* s = stage.open<Calc10ViewControllerSub10IPAD>();
    LedDemo::LiquidView* views[] = {s->aView(), s->aView2()};
    QImage img(s->window()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int tick = 0; tick < 20; ++tick)
            for (auto* v : views) {
                v->doWaveAnimation();
                v->render(&img);  // the tick's repaint of the view
            }
        benchmark::ClobberMemory();
    }
    s->disappear(false);
    delete s;
}
BENCHMARK(WaterLevelOneSecondOfLiquids)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void WaterLevelHundredVisits(benchmark::State& state) {
    bench::Stage stage(false);
    auto* s = stage.open<Calc10ViewControllerSub10IPAD>();
    int timersAfterHide = 0;
    state.counters["childrenBefore"] = double(s->findChildren<QObject*>().size());
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            s->disappear(false);
            timersAfterHide = std::max(timersAfterHide, ohm::ScreenTimer::activeCount());
            s->appear(false);
        }
    }
    state.counters["timersAfterHide"] = timersAfterHide;
    state.counters["liquidViews"] = double(s->findChildren<LedDemo::LiquidView*>().size());
    state.counters["children"] = double(s->findChildren<QObject*>().size());
    s->disappear(false);
    delete s;
}
BENCHMARK(WaterLevelHundredVisits)->Unit(benchmark::kMillisecond)->Iterations(5);

void BarrierKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc10ViewControllerSub8IPAD>(state, 1); }
BENCHMARK(BarrierKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OffDelayOneSecondOfDischarge(benchmark::State& state) {
    bench::Stage stage(false);
    auto* s = stage.open<Calc10ViewControllerSub14IPAD>();
    QImage img(s->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        s->SwitchButtonTouchUpInside();  // on
        s->SwitchButtonTouchUpInside();  // off: the chain starts
        state.ResumeTiming();
        for (int tick = 0; tick < 10; ++tick) {
            s->onTimer01Tick();
            s->render(&img);
        }
    }
    s->disappear(false);
    delete s;
}
BENCHMARK(OffDelayOneSecondOfDischarge)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

OHM_BENCH_OPEN(Calc10ViewControllerSub7IPAD);
OHM_BENCH_OPEN(Calc10ViewControllerSub8IPAD);
OHM_BENCH_OPEN(Calc10ViewControllerSub9IPAD);
OHM_BENCH_OPEN(Calc10ViewControllerSub10IPAD);
OHM_BENCH_OPEN(Calc10ViewControllerSub11IPAD);
OHM_BENCH_OPEN(Calc10ViewControllerSub12IPAD);
OHM_BENCH_OPEN(Calc10ViewControllerSub13IPAD);
OHM_BENCH_OPEN(Calc10ViewControllerSub14IPAD);

}  // namespace

