// Kirchhoff's first-law screen: a key press to updated result fields and
// text block (stores written); opening the attenuator and Kirchhoff hosts
// with their screen, and a segment switch to a new screen; on the offscreen
// platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/store/Settings.h"
#include "core/keyboards/KeyboardBase.h"
#include "core/keyboards/KeyboardKey.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Paths.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/basics/attenuators/PadHosts.h"
#include "tools/basics/kirchhoff/KirchhoffScreens.h"

namespace {

// A data directory, a touch pad profile and a shown window, as a started program has.
struct Stage {
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    Stage() {
        const std::filesystem::path p(dir.path().toStdString());
        ohm::Paths::setDataDirectory(p);
        ohm::SettingsStore::openStandard(p);
        // What the program's first start writes.
        ohm::settings().set(ohm::Key::PreferredESeries, "E12");
        ohm::settings().set(ohm::Key::PreferredESeriesRange, 11.0);
        ohm::settings().set(ohm::Key::PreferredResistorTolerance, "5%");
        ohm::settings().set(ohm::Key::PreferredResistorToleranceDouble, 0.05);
        ohm::DeviceProfile prof;
        prof.idiom = ohm::Idiom::Pad;
        prof.macMode = false;
        prof.touch = true;
        ohm::DeviceProfile::setCurrent(prof);
        ohm::AppState::setMacMode(false);
        window = std::make_unique<QWidget>();
        window->resize(prof.width, prof.height);
        new QVBoxLayout(window.get());
        window->show();
        QCoreApplication::processEvents();
    }
    ~Stage() {
        window.reset();
        ohm::SettingsStore::closeStandard();
    }
    template <class S> S* open() {
        auto* s = new S();
        window->layout()->addWidget(s);
        s->loadViewIfNeeded();
        s->appear(false);
        QCoreApplication::processEvents();
        return s;
    }
};

void FirstLawKeyPressToResults(benchmark::State& state) {
    Stage stage;
    auto* s = stage.open<Calc1ViewControllerSub19aIPAD>();
    ohm::TextField* f = s->textField(2);
    f->becomeFirstResponder();
    QCoreApplication::processEvents();
    auto* kb = qobject_cast<KeyboardBase*>(f->inputView());
    KeyboardKey* one = nullptr;
    if (kb)
        for (auto* k : kb->characterKeys())
            if (k->text() == "1") one = k;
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
BENCHMARK(FirstLawKeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <class Host> void OpenHost(benchmark::State& state) {
    Stage stage;
    delete stage.open<Host>();  // the first visit (example values) is not what is measured
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* h = stage.open<Host>();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        h->disappear(false);
        delete h;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenHost<Calc1ViewControllerSub7IPAD>)->Name("OpenTAttenuatorHost")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenHost<Calc1ViewControllerSub19IPAD>)->Name("OpenKirchhoffHost")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

// A segment switch: the pad 3 analysis screen made anew, then back to pad 1.
void SegmentSwitch(benchmark::State& state) {
    Stage stage;
    auto* h = stage.open<Calc1ViewControllerSub7IPAD>();
    for (int n : {2, 3, 1}) h->loadScreen(n);  // first visits out of the way
    int n = 3;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        h->loadScreen(n);
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        n = n == 3 ? 1 : 3;
    }
    h->disappear(false);
    delete h;
}
BENCHMARK(SegmentSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

