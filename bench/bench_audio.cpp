// The Function Generator: the render callback per buffer size (median, 99.9th
// percentile and worst of 10 streams of 1000 calls against the buffer's period,
// the engine's own worst and the machine's gaps beside them), CPU per second of audio
// (and of a 1 kHz sine as the app plays it), a key press to channel, slider and keys,
// opening page 0 and a page switch, a sweep tick and a waveform repaint at 1280 points.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/store/Settings.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/GeneratorWaveformView.h"
#include "audio/generator/SweepStepper.h"
#include "bench_stage.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/foundation/VectorState.h"
#include "platform/ui/TextField.h"
#include <QPushButton>

namespace {

using Clock = std::chrono::steady_clock;

void setTwoSawtooths(ohm::audio::ToneGenerator& g) {
    g.mode = 2;
    g.filterIsOn = false;
    for (unsigned i = 0; i < 2; ++i) {
        auto& c = g.channel(i);
        c.frequency = 20;
        c.amplitude = 1;
        c.waveform = 3;
        c.envelopeGain = 1;
        c.envelopeState = 1;
    }
}

// What the machine takes from a busy thread: spins on the clock for `ms`
// and returns the largest step between two readings and the number of steps
// above a few microseconds (a reading takes some 30 ns). A virtual machine's
// host takes such pieces without the guest seeing an interrupt or a switch.
struct Gaps {
    double worstUs = 0;
    long count = 0;
};
Gaps machineGaps(double ms) {
    Gaps g;
    const auto start = Clock::now();
    auto prev = start;
    while (std::chrono::duration<double, std::milli>(prev - start).count() < ms) {
        const auto now = Clock::now();
        const double step = std::chrono::duration<double, std::micro>(now - prev).count();
        if (step > 3.0) ++g.count;
        g.worstUs = std::max(g.worstUs, step);
        prev = now;
    }
    return g;
}

// Mode 2, two 20 Hz sawtooths without the band limit: every harmonic is
// computed. Measured as a stream sees it: each of ten streams has a new
// engine, runs its calls on a thread of its own into buffers of its own, and
// starts after other work has gone through the caches, the first call
// included. Arg rt:1 runs the callback thread at real-time priority, as an
// audio server runs its clients' callbacks (where the system allows it).
//
// The wall-clock worst holds whatever the machine took during a call. Every
// stream does the same work at the same call (a new engine, the same
// settings), so the fastest of the ten streams at each call is the engine's
// own cost there: the median and the worst of those are the engine's; a
// machine gap would have to hit all ten streams at that call. The machine's
// gaps are measured on each callback thread for 20 ms after its calls.
void Callback(benchmark::State& state) {
    const unsigned frames = unsigned(state.range(0));
    const bool realtime = state.range(1) != 0;
    constexpr int kStreams = 10, kCalls = 1000;
    constexpr double kSpinMs = 20;
    std::vector<double> us, first;
    us.reserve(kStreams * kCalls);
    std::vector<char> other(64 << 20);
    bool rtRefused = false;
    long faults = 0, switched = 0;
    double ownWorst = 0;
    Gaps gaps;
    for (auto _ : state) {
        us.clear();
        first.clear();
        for (int n = 0; n < kStreams; ++n) {
            ohm::audio::ToneGenerator g;
            setTwoSawtooths(g);
            for (size_t i = 0; i < other.size(); i += 64) other[i] = char(other[i] + 1);
            benchmark::DoNotOptimize(other.data());
            ohm::audio::ToneGenerator::prepare();
            std::thread callbacks([&] {
                if (realtime) {
                    sched_param p{};
                    p.sched_priority = 10;
                    rtRefused |= pthread_setschedparam(pthread_self(), SCHED_FIFO, &p) != 0;
                }
                ohm::clearUpperVectorState();
                std::vector<float> l(frames), r(frames);
                float* bufs[2] = {l.data(), r.data()};
                for (int k = 0; k < kCalls; ++k) {
                    rusage a{}, b{};
                    getrusage(RUSAGE_THREAD, &a);
                    const auto t0 = Clock::now();
                    g.render(bufs, 2, frames);
                    const auto t1 = Clock::now();
                    getrusage(RUSAGE_THREAD, &b);
                    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                    faults += b.ru_minflt - a.ru_minflt + b.ru_majflt - a.ru_majflt;
                    if (b.ru_nivcsw != a.ru_nivcsw || b.ru_nvcsw != a.ru_nvcsw) ++switched;
                    else ownWorst = std::max(ownWorst, us.back());
                }
                benchmark::DoNotOptimize(l.data());
                const Gaps s = machineGaps(kSpinMs);
                gaps.worstUs = std::max(gaps.worstUs, s.worstUs);
                gaps.count += s.count;
            });
            callbacks.join();
            first.push_back(us[us.size() - kCalls]);
        }
    }
    if (rtRefused) state.SkipWithError("real-time priority refused");
    std::vector<double> engine(kCalls);
    for (int k = 0; k < kCalls; ++k) {
        engine[size_t(k)] = us[size_t(k)];
        for (int n = 1; n < kStreams; ++n) engine[size_t(k)] = std::min(engine[size_t(k)], us[size_t(n * kCalls + k)]);
    }
    std::sort(engine.begin(), engine.end());
    std::sort(us.begin(), us.end());
    const double period = frames / 44100.0 * 1e6;
    auto pct = [&](double v) { return 100.0 * v / period; };
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["worst_us"] = us.back();
    state.counters["median_pct_of_period"] = pct(us[us.size() / 2]);
    state.counters["p99.9_pct_of_period"] = pct(us[us.size() * 999 / 1000]);
    state.counters["worst_pct_of_period"] = pct(us.back());
    state.counters["worst_first_pct_of_period"] = pct(*std::max_element(first.begin(), first.end()));
    // The worst of the calls the thread ran through without being switched
    // out (a host's gaps are not switches). Page faults within calls.
    state.counters["worst_unswitched_pct_of_period"] = pct(ownWorst);
    state.counters["switched_calls"] = double(switched);
    state.counters["faults_in_calls"] = double(faults);
    state.counters["engine_median_pct_of_period"] = pct(engine[engine.size() / 2]);
    state.counters["engine_worst_pct_of_period"] = pct(engine.back());
    state.counters["machine_worst_gap_pct_of_period"] = pct(gaps.worstUs);
    state.counters["machine_gaps_per_ms"] = double(gaps.count) / (kStreams * kSpinMs);
}
BENCHMARK(Callback)
    ->ArgsProduct({{64, 512, 4096}, {0, 1}})
    ->ArgNames({"", "rt"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// CPU time for one second of audio in each mode (for comparison with an offline synthesiser).
void OneSecondOfAudio(benchmark::State& state) {
    ohm::audio::ToneGenerator g;
    setTwoSawtooths(g);
    const int m = int(state.range(0));
    g.mode = m;
    g.noise = 2;
    std::vector<float> l(512), r(512);
    float* bufs[2] = {l.data(), r.data()};
    for (auto _ : state) {
        for (int k = 0; k < 44100 / 512 + 1; ++k) g.render(bufs, 2, 512);
        benchmark::DoNotOptimize(l.data());
    }
}
BENCHMARK(OneSecondOfAudio)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// CPU time for one second of a 1 kHz sine as the app plays it: single tone,
// sustained, both outputs; arg 1 with a phase offset between them (two sines a frame).
void OneSecondOfSine(benchmark::State& state) {
    ohm::audio::ToneGenerator g;
    auto& c = g.channel(0);
    c.frequency = 1000;
    c.amplitude = 1;
    c.waveform = ohm::audio::Sine;
    c.envelopeGain = 1;
    c.envelopeState = ohm::audio::Sustain;
    c.phaseOffset = state.range(0) != 0 ? 0.5 : 0.0;
    std::vector<float> l(512), r(512);
    float* bufs[2] = {l.data(), r.data()};
    for (auto _ : state) {
        for (int k = 0; k < 44100 / 512 + 1; ++k) g.render(bufs, 2, 512);
        benchmark::DoNotOptimize(l.data());
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(OneSecondOfSine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A key press in the frequency field: channel, slider and stored keys.
void KeyPressToChannel(benchmark::State& state) {
    bench::Stage stage(false);
    auto* c = stage.open<Calc6ViewControllerSub4IPAD>();
    auto* g = c->generatorPage();
    auto* f = g->textField1();
    f->setText("100");
    f->setCursorPosition(3);
    bool digit = true;
    for (auto _ : state) {
        if (digit) f->insertText("1");
        else f->deleteBackward();
        digit = !digit;
        benchmark::ClobberMemory();
    }
    c->disappear(false);
    delete c;
}
BENCHMARK(KeyPressToChannel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenPageZero(benchmark::State& state) {
    bench::Stage stage(false);
    delete stage.open<Calc6ViewControllerSub4IPAD>();
    for (auto _ : state) {
        const auto start = Clock::now();
        auto* c = stage.open<Calc6ViewControllerSub4IPAD>();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        c->disappear(false);
        delete c;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenPageZero)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

void PageSwitch(benchmark::State& state) {
    bench::Stage stage(false);
    auto* c = stage.open<Calc6ViewControllerSub4IPAD>();
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % 3;
        const auto start = Clock::now();
        c->segmentedControlClicked(page);
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    c->disappear(false);
    delete c;
}
BENCHMARK(PageSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);

void SweepTick(benchmark::State& state) {
    Generator::SweepConfig cfg;
    cfg.start = 20, cfg.stop = 20000, cfg.time = 600, cfg.logarithmic = true, cfg.repeat = true;
    Generator::SweepStepper s(cfg);
    s.begin();
    for (auto _ : state) benchmark::DoNotOptimize(s.tick(true));
}
BENCHMARK(SweepTick)->Unit(benchmark::kNanosecond);

// The screen's whole tick: stepper, channel, field text and slider.
void SweepTickOnScreen(benchmark::State& state) {
    bench::Stage stage(false);
    auto* c = stage.open<Calc6ViewControllerSub4IPAD>();
    ohm::settings().set(ohm::Key::CalcSweepTimeValue, 600.0);
    ohm::settings().set(ohm::Key::RepeatIsOn, true);
    c->segmentedControlClicked(1);
    auto* g = c->generatorPage();
    ohm::ScreenTimer::setManualClock(true);
    g->playPauseButton()->click();
    if (!g->sweepRunning()) state.SkipWithError("no sweep");
    for (auto _ : state) ohm::ScreenTimer::advance(20);
    ohm::ScreenTimer::setManualClock(false);
    c->disappear(false);
    delete c;
}
BENCHMARK(SweepTickOnScreen)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3)->ReportAggregatesOnly(true);

void WaveformRepaint(benchmark::State& state) {
    GeneratorWaveformView v;
    v.resize(1280, 300);
    GeneratorWaveformView::Wave w;
    w.frequency = 440;
    w.waveform = int(state.range(0));
    v.setWave(w);
    QImage img(1280, 300, QImage::Format_ARGB32);
    const bool dragging = state.range(1) != 0;
    double shift = 0;
    for (auto _ : state) {
        if (dragging) v.setPhaseShift(shift += 0.01);  // a new curve every frame
        QPainter p(&img);
        v.viewport()->render(&p);
    }
}
BENCHMARK(WaveformRepaint)->ArgsProduct({{0, 1, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

