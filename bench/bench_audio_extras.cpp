// Generator extras: a key in the BPM field to the stored tempo and the
// rescheduled gate, the history popover with 30 entries, the saved
// configurations read over 1,000 records, the note tables.
#include "platform/store/Settings.h"
#include "bench/bench_stage.h"

#include "audio/engine/ToneGenerator.h"
#include "audio/generator/extras/BpmGate.h"
#include "audio/generator/extras/BpmPopover.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/HistoryPopover.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "platform/foundation/ScreenTimer.h"

namespace {

void BpmKeyPressToGate(benchmark::State& state) {
    bench::Stage stage(false);
    ohm::audio::ToneGenerator engine;
    QObject owner;
    ohm::settings().set(ohm::Key::QovAppBPMSwitch, true);
    auto* gate = new BpmGate(&owner, &engine, [] { return true; }, [] {});
    auto* pop = new WYBPMButtonPopoverViewController(QSize(500, 300), stage.window.get());
    pop->updateBPMValue = [gate](WYBPMButtonPopoverViewController*, float v) { gate->updateBPMValue(v); };
    pop->show();
    auto* f = pop->textField();
    f->setText("12");
    f->setCursorPosition(2);
    bool digit = true;
    for (auto _ : state) {
        if (digit) f->insertText("0");
        else f->deleteBackward();
        digit = !digit;
        benchmark::DoNotOptimize(gate->pendingIntervalMs());
    }
    delete pop;
}
BENCHMARK(BpmKeyPressToGate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenHistoryWith30(benchmark::State& state) {
    bench::Stage stage(false);
    ohm::settings().set(ohm::Key::FuncGenTabBarSetting, 0);
    ohm::settings().set(ohm::Key::QovTF1DVal, "440");
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-20);
    for (int i = 0; i < 30; ++i) GeneratorHistory::save(t0.addSecs(3600 * 13 * i));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* pop = new WYHistoryPopoverViewController(QSize(500, 600), stage.window.get());
        pop->show();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (pop->data().size() != 30) state.SkipWithError("history not read");
        delete pop;
    }
}
BENCHMARK(OpenHistoryWith30)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

void ReadThousandConfigurations(benchmark::State& state) {
    bench::Stage stage(false);
    {
        ohm::BatchWrite batch;
        for (int i = 0; i < 1000; ++i) {
            ohm::settings().set(ohm::Key::FuncGenTabBarSetting, i % 4);
            SaveToSequenceViewController::save();
        }
    }
    for (auto _ : state) {
        size_t n = 0;
        for (int k = 0; k < 4; ++k) n += SavedConfigurations::identifiersOfKind(k).size();
        if (n != 1000) state.SkipWithError("records lost");
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(ReadThousandConfigurations)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void NoteTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Music_Notes::musicNotes440());
}
BENCHMARK(NoteTable)->Unit(benchmark::kMicrosecond);

}  // namespace

