// The logic screens: a second of the running up counter (20 ticks on the
// manual clock, the wave and the panel drawn each tick; widgets counted),
// 100 visits of it (timers after leaving, objects kept), a gate input click
// to the output shown, a level row change to the painted chart, and opening
// each kind of screen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPushButton>

#include "bench_stage.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/WheelPicker.h"
#include "tools/logic/GateScreens.h"
#include "tools/logic/LevelsScreen.h"
#include "tools/logic/SequentialScreens.h"

namespace {

struct ManualClock {
    ManualClock() { ohm::ScreenTimer::setManualClock(true); }
    ~ManualClock() { ohm::ScreenTimer::setManualClock(false); }
};

void UpCounterOneSecondRunning(benchmark::State& state) {
    ManualClock clock;
    bench::Stage stage(false);
    auto* s = stage.open<Calc33ViewControllerSub6IPAD>();
    QImage img(s->size(), QImage::Format_ARGB32_Premultiplied);
    const auto widgetsBefore = s->findChildren<QWidget*>().size();
    for (auto _ : state) {
        for (int tick = 0; tick < 20; ++tick) {
            ohm::ScreenTimer::advance(50);
            s->waveView()->render(&img);  // the tick's repaint
        }
        s->digitView()->parentWidget()->render(&img);
        benchmark::ClobberMemory();
    }
    state.counters["widgetsAdded"] = double(s->findChildren<QWidget*>().size() - widgetsBefore);
    s->disappear(false);
    delete s;
}
BENCHMARK(UpCounterOneSecondRunning)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void UpCounterHundredVisits(benchmark::State& state) {
    ManualClock clock;
    bench::Stage stage(false);
    auto* s = stage.open<Calc33ViewControllerSub6IPAD>();
    int timersAfterHide = 0;
    const auto objectsBefore = s->findChildren<QObject*>().size();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            s->disappear(false);
            timersAfterHide = std::max(timersAfterHide, ohm::ScreenTimer::activeCount());
            s->appear(false);
            ohm::ScreenTimer::advance(50);
        }
    }
    state.counters["timersAfterHide"] = timersAfterHide;
    state.counters["objectsAdded"] = double(s->findChildren<QObject*>().size() - objectsBefore);
    s->disappear(false);
    delete s;
}
BENCHMARK(UpCounterHundredVisits)->Unit(benchmark::kMillisecond)->Iterations(5);

void GateClickToOutput(benchmark::State& state) {
    bench::Stage stage(false);
    auto* s = stage.open<Calc34ViewControllerSub8IPAD>();
    for (auto _ : state) {
        s->inputButton(1)->click();
        benchmark::DoNotOptimize(s->shownOutput());
    }
    s->disappear(false);
    delete s;
}
BENCHMARK(GateClickToOutput)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void LevelRowChangeToChart(benchmark::State& state) {
    bench::Stage stage(false);
    auto* s = stage.open<Calc34ViewControllerSub1IPAD>();
    QImage img(s->chart()->size(), QImage::Format_ARGB32_Premultiplied);
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 11;
        s->picker()->selectRow(row, 0, false, true);
        s->chart()->render(&img);
        benchmark::ClobberMemory();
    }
    s->disappear(false);
    delete s;
}
BENCHMARK(LevelRowChangeToChart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

OHM_BENCH_OPEN(Calc33ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc33ViewControllerSub6IPAD);
OHM_BENCH_OPEN(Calc33ViewControllerSub8IPAD);
OHM_BENCH_OPEN(Calc34ViewControllerSub1IPAD);
OHM_BENCH_OPEN(Calc34ViewControllerSub6IPAD);

