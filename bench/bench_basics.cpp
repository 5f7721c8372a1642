// The series resistor screen: a key press to updated results (stores
// written), and opening the screen (construction to loaded and shown), on
// the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/store/Settings.h"
#include "core/keyboards/KeyboardBase.h"
#include "core/keyboards/KeyboardKey.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Paths.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/basics/networks/NetworkScreens.h"

namespace {

// A data directory, a device profile and a shown window, as a started program has.
struct Stage {
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    explicit Stage(bool touch) {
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
        prof.macMode = !touch;
        prof.touch = touch;
        ohm::DeviceProfile::setCurrent(prof);
        ohm::AppState::setMacMode(!touch);
        window = std::make_unique<QWidget>();
        window->resize(prof.width, prof.height);
        new QVBoxLayout(window.get());
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    ~Stage() {
        window.reset();
        ohm::SettingsStore::closeStandard();
    }
    Calc1ViewControllerSub1IPAD* open() {
        auto* s = new Calc1ViewControllerSub1IPAD();
        window->layout()->addWidget(s);
        s->loadViewIfNeeded();
        s->appear(false);
        QCoreApplication::processEvents();
        return s;
    }
};

KeyboardKey* keyTitled(KeyboardBase* kb, const QString& title) {
    for (auto* k : kb->characterKeys())
        if (k->text() == title) return k;
    return nullptr;
}

// Touch: a key of the field's own keyboard, alternating a digit and delete.
void KeyPressToResults(benchmark::State& state) {
    Stage stage(true);
    auto* s = stage.open();
    ohm::TextField* f = s->textField(1);
    f->becomeFirstResponder();
    QCoreApplication::processEvents();
    auto* kb = qobject_cast<KeyboardBase*>(f->inputView());
    KeyboardKey* one = kb ? keyTitled(kb, "1") : nullptr;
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
BENCHMARK(KeyPressToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Mac mode: a key on the system keyboard into the field.
void TypedKeyToResults(benchmark::State& state) {
    Stage stage(false);
    auto* s = stage.open();
    ohm::TextField* f = s->textField(1);
    f->becomeFirstResponder();
    f->setFocus();
    f->setCursorPosition(int(f->text().size()));
    QCoreApplication::processEvents();
    bool digit = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_1 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("1") : QString());
        QApplication::sendEvent(f, &press);
        digit = !digit;
    }
    benchmark::DoNotOptimize(s->resultTextField(0)->text());
    s->disappear(false);
    delete s;
}
BENCHMARK(TypedKeyToResults)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenScreen(benchmark::State& state) {
    Stage stage(true);
    delete stage.open();  // the first visit (example values) is not what is measured
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = stage.open();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        s->disappear(false);
        delete s;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

