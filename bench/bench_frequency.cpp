// The Frequency group: a key press to the results on Cut-Off Frequency and on
// Crystal Load Capacitors with E96 (the nearest search over 82,944 pairs),
// opening Cut-Off Frequency, a filter curve paint at 640 points, a Fourier
// frame with 50 harmonics at 1280 points and the CPU share while it
// animates, and the strobe's phases against their schedule at the shortest
// times.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <chrono>
#include <vector>

#include "platform/store/Settings.h"
#include "bench_stage.h"
#include "platform/ui/TextField.h"
#include "tools/frequency/CutOffScreen.h"
#include "tools/frequency/FilterView.h"
#include "tools/frequency/FrequencyScreens.h"
#include "tools/frequency/StroboscopeScreen.h"
#include "tools/frequency/WaveLayers.h"

namespace {

void CutOffKeyPressToResults(benchmark::State& state) { bench::keyPressToResults<Calc6ViewControllerSub1IPAD>(state, 1); }
BENCHMARK(CutOffKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CrystalE96KeyPressToResults(benchmark::State& state) {
    bench::Stage stage(true);
    ohm::ScreenSettings("C6S10").set(ohm::schema::ScreenInt{{"Picker"}}, 4);
    auto* s = stage.open<Calc6ViewControllerSub10IPAD>();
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
    for (auto _ : state) {
        (digit ? one : kb->deleteButton())->click();
        digit = !digit;
        benchmark::ClobberMemory();
    }
    s->disappear(false);
    delete s;
}
BENCHMARK(CrystalE96KeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

OHM_BENCH_OPEN(Calc6ViewControllerSub1IPAD);

void FilterCurvePaint640(benchmark::State& state) {
    FilterView v;
    v.resize(640, 400);
    v.setR(220);
    v.setC(47e-9);
    QImage img(v.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::transparent);
        v.render(&img);
    }
}
BENCHMARK(FilterCurvePaint640)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FourierFrame1280(benchmark::State& state) {
    FourierWaveView v;
    v.resize(1280, 300);
    v.setAmplitude(100);
    v.setFrequency(0.03);
    v.setType(1);
    v.setFourierFactor(50);
    v.stopAnimations();
    QImage img(v.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::transparent);
        v.render(&img);
    }
}
BENCHMARK(FourierFrame1280)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);


// One second of glides between 3 and 50 harmonics on a shown 1280-point view.
void FourierAnimatingCpuShare(benchmark::State& state) {
    FourierWaveView v;
    v.resize(1280, 300);
    v.show();
    v.setAmplitude(100);
    v.setFrequency(0.03);
    v.setType(1);
    for (auto _ : state) {
        const double cpu0 = bench::cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // A new glide every 0.3 s, each 0.25 s long: the view animates most of the second.
        QEventLoop loop;
        QTimer again;
        bool high = false;
        QObject::connect(&again, &QTimer::timeout, [&] { v.setFourierFactor((high = !high) ? 50 : 3); });
        again.start(300);
        v.setFourierFactor(50);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        again.stop();
        state.counters["cpu_share"] = (bench::cpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
    }
}
BENCHMARK(FourierAnimatingCpuShare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

struct ClockTorch : StrobeTorch {
    std::vector<std::pair<std::chrono::steady_clock::time_point, bool>>* log;
    bool on = false;
    bool available() const override { return true; }
    void setOn(bool o) override {
        if (o == on) return;
        on = o;
        log->emplace_back(std::chrono::steady_clock::now(), o);
    }
    bool isOn() const override { return on; }
};

// 1000 cycles at 25 ms on and off: each phase against its scheduled 21 or 11 ms.
void StrobePhasesShortest(benchmark::State& state) {
    std::vector<std::pair<std::chrono::steady_clock::time_point, bool>> log;
    Calc6ViewControllerSub7IPAD::setTorchFactory([&log] {
        auto t = std::make_unique<ClockTorch>();
        t->log = &log;
        return t;
    });
    bench::Stage stage(false);
    auto* s = stage.open<Calc6ViewControllerSub7IPAD>();
    for (int k : {1, 2}) {
        // As typed: the field reads its text with its notation then.
        s->textField(k)->setText(k == 1 ? "0.025" : "25");
        emit s->textField(k)->editingChanged();
    }
    for (auto _ : state) {
        log.clear();
        s->onOffButton()->click();
        QEventLoop loop;
        QTimer poll;  // the loop sleeps between phases; this only looks whether enough were logged
        QObject::connect(&poll, &QTimer::timeout, [&] { if (log.size() >= 2001) loop.quit(); });
        poll.start(100);
        loop.exec();
        s->onOffButton()->click();
        std::vector<double> err;
        for (size_t i = 1; i + 1 < log.size(); ++i) {
            const double ms = std::chrono::duration<double, std::milli>(log[i + 1].first - log[i].first).count();
            err.push_back(std::fabs(ms - (log[i].second ? 21.0 : 11.0)));
        }
        std::sort(err.begin(), err.end());
        double sum = 0;
        for (double e : err) sum += e;
        state.counters["mean_error_ms"] = sum / double(err.size());
        state.counters["p99_error_ms"] = err[size_t(double(err.size()) * 0.99)];
        state.counters["median_error_ms"] = err[err.size() / 2];
        state.counters["max_error_ms"] = err.back();
        if (qEnvironmentVariableIsSet("OHM_BENCH_STROBE_LOG"))
            for (size_t i = 1; i + 1 < log.size(); ++i)
                std::fprintf(stderr, "%d %.3f\n", int(log[i].second),
                             std::chrono::duration<double, std::milli>(log[i + 1].first - log[i].first).count());
    }
    s->disappear(false);
    delete s;
    Calc6ViewControllerSub7IPAD::setTorchFactory({});
}
BENCHMARK(StrobePhasesShortest)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

