// The generator's dual-tone, settings and saved-configurations pages:
// opening the configurations with 1,000 records, opening the dual page, a
// key in a settings field to its stored keys, and the dual render callback
// at 64 frames as a share of its period.
#include "platform/store/Settings.h"
#include "bench/bench_stage.h"

#include <algorithm>

#include "audio/engine/ToneGenerator.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/pages/JupViewController.h"
#include "audio/generator/pages/SequenceViewController.h"
#include "audio/generator/pages/SettingsSubViewController.h"

namespace {
using Clock = std::chrono::steady_clock;
double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

void OpenConfigurationsWith1000(benchmark::State& state) {
    bench::Stage stage(false);
    QovInit::initializeAtStart();
    {
        ohm::BatchWrite batch;
        for (int i = 0; i < 1000; ++i) {
            ohm::settings().set(ohm::Key::FuncGenTabBarSetting, i % 4);
            SaveToSequenceViewController::save();
        }
    }
    Generator::currentGeneratorPage = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto* list = new SequenceViewController(stage.window.get());
        list->resize(1000, 700);
        list->loadViewIfNeeded();
        list->appear(false);
        list->show();
        QCoreApplication::processEvents();
        state.SetIterationTime(since(t0));
        if (list->cardCount() != 250) state.SkipWithError("cards lost");
        list->disappear(false);
        delete list;
    }
}
BENCHMARK(OpenConfigurationsWith1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

void OpenDualPage(benchmark::State& state) {
    bench::Stage stage(false);
    QovInit::initializeAtStart();
    Generator::currentGeneratorPage = 3;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto* d = new JupViewController(stage.window.get());
        stage.window->layout()->addWidget(d);
        d->loadViewIfNeeded();
        d->appear(false);
        QCoreApplication::processEvents();
        state.SetIterationTime(since(t0));
        d->disappear(false);
        delete d;
    }
}
BENCHMARK(OpenDualPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

// Touch: a key of the field's own keyboard (digit, then delete) with the check and the stores it runs.
void SettingsKeyPressToStore(benchmark::State& state) {
    bench::Stage stage(true);
    QovInit::initializeAtStart();
    Generator::currentGeneratorPage = 4;
    auto* page = stage.open<SettingsSubViewController>();
    ohm::TextField* f = page->settingsViewController()->textField(2);
    f->becomeFirstResponder();
    f->setText("2000");
    f->setCursorPosition(4);
    QCoreApplication::processEvents();
    auto* kb = qobject_cast<KeyboardBase*>(f->inputView());
    KeyboardKey* one = kb ? bench::keyTitled(kb, "1") : nullptr;
    if (!one) {
        state.SkipWithError("no keyboard key");
        return;
    }
    bool digit = true;
    for (auto _ : state) {
        if (digit) one->click();
        else f->deleteBackward();
        digit = !digit;
        benchmark::DoNotOptimize(ohm::settings().get(ohm::Key::MaxFrequencyUser));
    }
}
BENCHMARK(SettingsKeyPressToStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two channels as the page sets them: a sawtooth and a square without the band limit.
void DualRenderAt64(benchmark::State& state) {
    ohm::audio::ToneGenerator g(2);
    g.mode = 2;
    g.filterIsOn = false;
    for (unsigned i = 0; i < 2; ++i) {
        auto& c = g.channel(i);
        c.frequency = i ? 20.0 : 440.0;
        c.amplitude = 1.0;
        c.waveform = i ? 3 : 1;
        c.phaseOffset = 0.5;
        c.envelopeState = 1;
        c.envelopeGain = 1.0;
    }
    constexpr unsigned frames = 64;
    std::vector<float> l(frames), r(frames);
    float* bufs[2] = {l.data(), r.data()};
    std::vector<double> us;
    for (auto _ : state) {
        us.clear();
        for (int k = 0; k < 2000; ++k) {
            const auto t0 = Clock::now();
            g.render(bufs, 2, frames);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        benchmark::DoNotOptimize(l.data());
    }
    std::sort(us.begin(), us.end());
    const double period = frames / 44100.0 * 1e6;
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["median_pct_of_period"] = 100.0 * us[us.size() / 2] / period;
}
BENCHMARK(DualRenderAt64)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
}  // namespace

