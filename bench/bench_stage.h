#pragma once
// What a screen benchmark stands on: a data directory, a device profile and
// a shown window, as a started program has, and a screen opened in it.
#include <QApplication>
#include <QFontMetrics>
#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/keyboards/KeyboardBase.h"
#include "core/keyboards/KeyboardKey.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Paths.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

namespace bench {

// What a benchmark asks of the shared main(): work before the run (registering
// benchmarks, a stage) and after it, or no application at all.
struct Hooks {
    bool plainProcess = false;
    std::vector<std::function<void()>> atStart, atEnd;
};
Hooks& hooks();

// CPU time of the process so far, user and system, in seconds.
inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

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
        ohm::settings().set(ohm::Key::DecimalPointsGlobal, 2);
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
        // The program has its fonts found by the time a screen opens (its
        // start shows text): the first opening measured would pay for that.
        (void)QFontMetrics(QApplication::font()).height();
    }
    ~Stage() {
        window.reset();
        ohm::SettingsStore::closeStandard();
    }
    template <class S>
    S* open() {
        return show(new S());
    }
    // A screen made elsewhere (the registry's), shown as open() shows one.
    template <class S>
    S* show(S* s) {
        window->layout()->addWidget(s);
        s->loadViewIfNeeded();
        s->appear(false);
        QCoreApplication::processEvents();
        return s;
    }
};

// Closing a screen as its host does, with the events its going leaves.
inline void closeScreen(ohm::ViewController* s) {
    s->disappear(false);
    delete s;
    QCoreApplication::processEvents();
    // The app's event loop deletes what the screen left to deleteLater();
    // processEvents() outside one never does, so the bench would keep it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline KeyboardKey* keyTitled(KeyboardBase* kb, const QString& title) {
    for (auto* k : kb->characterKeys())
        if (k->text() == title) return k;
    return nullptr;
}

// Touch: a key of the field's own keyboard, alternating a digit and delete,
// each press with its stores and every result.
template <class S>
void keyPressToResults(benchmark::State& state, int field = 1) {
    Stage stage(true);
    auto* s = stage.open<S>();
    ohm::TextField* f = s->textField(field);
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
        benchmark::ClobberMemory();
    }
    s->disappear(false);
    delete s;
}

// Opening a screen again; the first visit (example values) is not measured.
template <class S>
void openScreen(benchmark::State& state) {
    Stage stage(true);
    delete stage.open<S>();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = stage.open<S>();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        closeScreen(s);
    }
}

}  // namespace bench

#define OHM_BENCH_OPEN(Cls)                                                                             \
    BENCHMARK(bench::openScreen<Cls>)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)   \
        ->Repetitions(3)->ReportAggregatesOnly(true)
