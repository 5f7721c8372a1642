// The Capacitor Charge and Energy screens: building the NTC curves in the
// worst case (a span of 1 s) at 1000 × 400, a read-out
// move over the cached curves, a quiescent render, a key press on the energy
// screen to its results, and opening each screen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QMouseEvent>
#include <chrono>

#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/capcharge/CapEnergyScreen.h"
#include "tools/capcharge/ConstantCurrentScreen.h"
#include "tools/capcharge/InrushScreen.h"
#include "tools/capcharge/NtcInrushGraphView.h"
#include "tools/capcharge/NtcInrushScreen.h"
#include "tools/capcharge/QuiescentGraphView.h"
#include "tools/capcharge/QuiescentScreen.h"

namespace {

const NtcInrushFormulas::Inputs kLongest{.vin = 9, .c = 1, .r0 = 4.7, .rhot = 0.1, .tauTh = 20};

void NtcBuildCurvesWorstCase(benchmark::State& state) {
    NtcInrushGraphView g;
    g.resize(1000, 400);
    g.setInputs(kLongest);
    for (auto _ : state) g.buildCurves();
    benchmark::DoNotOptimize(g.buildCount());
}
BENCHMARK(NtcBuildCurvesWorstCase)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A move with the read-out, painted: the curves stay cached.
void NtcReadOutMove(benchmark::State& state) {
    NtcInrushGraphView g;
    g.resize(1000, 400);
    g.setInputs(kLongest);
    QImage img(g.size(), QImage::Format_ARGB32_Premultiplied);
    g.render(&img);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&g, &press);
    double x = 100;
    for (auto _ : state) {
        x = x > 900 ? 100 : x + 7;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 100), QPointF(x, 100), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&g, &move);
        g.render(&img);
    }
    if (g.buildCount() != 1) state.SkipWithError("the curves were rebuilt");
}
BENCHMARK(NtcReadOutMove)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void QuiescentRender(benchmark::State& state) {
    QuiescentGraphView g;
    g.resize(1004, 300);
    QImage img(g.size(), QImage::Format_ARGB32_Premultiplied);
    double vf = 3.1;
    for (auto _ : state) {
        vf = vf == 3.1 ? 3.0 : 3.1;  // new inputs each time: a full build and paint
        g.drawCapacitorDischarge(3.2, vf, 3.3, 36000, 10);
        g.render(&img);
    }
}
BENCHMARK(QuiescentRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void EnergyKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc35ViewControllerSub2IPAD>(state, 3); }
BENCHMARK(EnergyKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

OHM_BENCH_OPEN(Calc35ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc35ViewControllerSub3IPAD);
OHM_BENCH_OPEN(Calc35ViewControllerSub4IPAD);
OHM_BENCH_OPEN(Calc35ViewControllerSub5IPAD);
OHM_BENCH_OPEN(Calc35ViewControllerSub6IPAD);

}  // namespace

