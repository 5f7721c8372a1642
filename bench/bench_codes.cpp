// The RLC Codes and Number Converters screens: a key into the number
// converter to its updated fields and bar (stores written), invert, a
// colour-code recomputation (the part drawn with its reflection), and
// opening each screen, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/store/Settings.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Paths.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/codes/CeramicScreen.h"
#include "tools/codes/CodeConverterScreens.h"
#include "tools/codes/ColourCodeScreens.h"
#include "tools/codes/EIA96Screen.h"
#include "tools/numbers/DmxScreen.h"
#include "tools/numbers/NumberConverterScreen.h"

#include <QLabel>

namespace {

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
        prof.macMode = true;
        prof.touch = false;
        ohm::DeviceProfile::setCurrent(prof);
        ohm::AppState::setMacMode(true);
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

template <class S> void close(S* s) {
    s->disappear(false);
    delete s;
    QCoreApplication::processEvents();
}

// A digit and a delete into the decimal field, alternating.
void NumberConverterKeyPress(benchmark::State& state) {
    Stage stage;
    auto* s = stage.open<Calc12ViewControllerSub1IPAD>();
    ohm::TextField* f = s->textField(3);
    f->becomeFirstResponder();
    f->setFocus();
    f->setCursorPosition(int(f->text().size()));
    QCoreApplication::processEvents();
    bool digit = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_7 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("7") : QString());
        QApplication::sendEvent(f, &press);
        digit = !digit;
    }
    benchmark::DoNotOptimize(s->textField(1)->text());
    close(s);
}
BENCHMARK(NumberConverterKeyPress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NumberConverterInvert(benchmark::State& state) {
    Stage stage;
    auto* s = stage.open<Calc12ViewControllerSub1IPAD>();
    for (auto _ : state) s->invertBIN();
    benchmark::DoNotOptimize(s->textField(1)->text());
    close(s);
}
BENCHMARK(NumberConverterInvert)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The five-band resistor drawn at the phone's scale 2 would be the same work per pixel; here at the pad's.
void ColourCodeRecompute(benchmark::State& state) {
    Stage stage;
    auto* s = stage.open<Calc24ViewControllerSub2IPAD>();
    for (auto _ : state) s->doCalculation();
    benchmark::DoNotOptimize(s->codeLabel()->text());
    close(s);
}
BENCHMARK(ColourCodeRecompute)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <class S> void OpenScreen(benchmark::State& state) {
    Stage stage;
    close(stage.open<S>());  // the first visit is not what is measured
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = stage.open<S>();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        close(s);
    }
}
BENCHMARK_TEMPLATE(OpenScreen, Calc24ViewControllerSub2IPAD)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(OpenScreen, Calc24ViewControllerSub4IPAD)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(OpenScreen, Calc24ViewControllerSub7IPAD)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(OpenScreen, Calc24ViewControllerSub9IPAD)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(OpenScreen, Calc24ViewControllerSub10IPAD)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(OpenScreen, Calc12ViewControllerSub1IPAD)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(OpenScreen, Calc12ViewControllerSub2IPAD)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

