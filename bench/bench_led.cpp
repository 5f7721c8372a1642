// The LED calculators: a key press on the one-LED screen to its results
// (stores and the drawn resistor included, painting not), the generator at
// 60 LEDs (a key press to the new plan, opening, memory over 1000 edits),
// and the PWM waveform: a frame while gliding at 1366 points and scale 2,
// and its wake-ups while idle.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <chrono>
#include <fstream>
#include <unistd.h>

#include "platform/store/Settings.h"
#include "bench_stage.h"
#include "tools/led/GeneratorScreen.h"
#include "tools/led/PwmWaveformView.h"
#include "tools/led/SeriesResistorScreens.h"

namespace {

long residentKb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void SeriesKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc10ViewControllerSub1IPAD>(state, 1); }
BENCHMARK(SeriesKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A key on field 1 with 60 LEDs planned: stores, plan and the circuit's list.
void GeneratorKeyPressAtSixty(benchmark::State& state) {
    bench::Stage stage(true);
    auto* s = stage.open<Calc10ViewControllerSub6IPAD>();
    s->Calc10SliderValue01Changed(60);
    ohm::TextField* f = s->textField(1);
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
    long before = 0;
    int edits = 0;
    for (auto _ : state) {
        (digit ? one : kb->deleteButton())->click();
        digit = !digit;
        if (++edits == 100) before = residentKb();  // after the caches have settled
    }
    if (edits > 1100) state.counters["rss_growth_kb_per_1000"] = double(residentKb() - before) * 1000.0 / (edits - 100);
    s->disappear(false);
    delete s;
}
BENCHMARK(GeneratorKeyPressAtSixty)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3)->ReportAggregatesOnly(true);

void GeneratorOpenAtSixty(benchmark::State& state) {
    bench::Stage stage(true);
    delete stage.open<Calc10ViewControllerSub6IPAD>();
    ohm::ScreenSettings("C10S6").set(ohm::schema::ScreenInt{{"SliderValue"}}, 60);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = stage.open<Calc10ViewControllerSub6IPAD>();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        s->disappear(false);
        delete s;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(GeneratorOpenAtSixty)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

// One frame of a running glide, 1366 points wide at scale 2.
void WaveformFrameGliding(benchmark::State& state) {
    PwmWaveformView v;
    v.resize(1366, 200);
    v.show();
    v.setFrequency(0.05);
    v.setAmplitude(80);
    QImage img(2732, 400, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(2);
    double d = 0.9;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 8 == 0) {
            d = -d;
            v.setDutycycle(d);  // keeps a glide running
        }
        // As the window paints it: the widget alone, no window background of its own.
        v.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    }
}
BENCHMARK(WaveformFrameGliding)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Frames drawn in half a second after a glide has ended, shown and hidden.
void WaveformIdleWakeUps(benchmark::State& state) {
    PwmWaveformView v;
    v.resize(1366, 200);
    v.show();
    v.setDutycycle(0.5);
    QElapsedTimer t;
    t.start();
    while (v.isGliding() && t.elapsed() < 2000) QCoreApplication::processEvents();
    double idle = 0;
    for (auto _ : state) {
        const int before = v.frameCount();
        t.restart();
        while (t.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        v.hide();
        v.setDutycycle(-0.5);  // while hidden: no glide, no frames
        idle += v.frameCount() - before;
        v.show();
    }
    state.counters["idle_frames"] = idle / double(state.iterations());
}
BENCHMARK(WaveformIdleWakeUps)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

