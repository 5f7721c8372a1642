// The tone page's panels (opening page 0 with them all is bench_audio's
// OpenPageZero): opening each popover from its button, one repaint of the
// phase preview at 500 points, and the CPU share while that preview glides.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <sys/resource.h>

#include <chrono>

#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/extras/PhasePopover.h"
#include "bench_stage.h"
#include "platform/ui/Popover.h"

namespace {

using Clock = std::chrono::steady_clock;
using Pop = FrequencyGeneratorViewController::Pop;

// Arg: the popover kind, opened from its own button.
void OpenPopover(benchmark::State& state) {
    bench::Stage stage(false);
    auto* c = stage.open<Calc6ViewControllerSub4IPAD>();
    auto* g = c->generatorPage();
    const Pop kind = Pop(state.range(0));
    QPushButton* button = kind == Pop::Notes      ? g->waveformButton(4)
                          : kind == Pop::Presets  ? g->customPresetsButton()
                          : kind == Pop::Phase    ? g->phaseButton()
                          : kind == Pop::Notice   ? g->leftRightButton(0)
                          : kind == Pop::Finetune ? g->finetuneButton()
                          : kind == Pop::Bpm      ? g->bpmButton()
                                                  : g->historyButton();
    for (auto _ : state) {
        const auto start = Clock::now();
        button->click();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!g->popover(kind) || !g->popover(kind)->isPresented()) state.SkipWithError("not opened");
        g->popover(kind)->dismiss(false);
    }
    c->disappear(false);
    delete c;
}
BENCHMARK(OpenPopover)->DenseRange(0, int(Pop::Count) - 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

void PhasePreviewRepaint500(benchmark::State& state) {
    bench::Stage stage(false);
    PVSineWaveView v(stage.window.get());
    v.resize(500, 100);
    v.setAmplitude(40);
    v.setFrequency(400);
    v.setPhase(1);
    v.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        v.repaint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PhasePreviewRepaint500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);


// One second of the phase popover with a new phase every 0.3 s: the preview glides most of the time.
void PhasePopoverAnimatingCpuShare(benchmark::State& state) {
    bench::Stage stage(false);
    auto* pop = new WYPhaseButtonPopoverViewController(QSize(500, 360), stage.window.get());
    pop->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const double cpu0 = bench::cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer again;
        int deg = 0;
        QObject::connect(&again, &QTimer::timeout, [&] { pop->buttonSetPhase(1, (deg = deg == 90 ? -90 : 90)); });
        again.start(300);
        pop->buttonSetPhase(1, 90);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        again.stop();
        state.counters["cpu_share"] = (bench::cpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
    }
    delete pop;
}
BENCHMARK(PhasePopoverAnimatingCpuShare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

