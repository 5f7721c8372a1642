// Every registered screen, from the registry rather than a list by hand, so
// none escapes: opening it again (the first visit with its example values is
// not measured) and, in the system-keyboard mode, a key in its first number
// field through to the stored keys and every result.
#include "bench/bench_stage.h"
#include "bench/support/pad_screens.h"

#include <QKeyEvent>

#include <cstdlib>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "platform/foundation/VectorState.h"

namespace {

std::unique_ptr<bench::Stage> stage;

ohm::ViewController* openEntry(const ohm::ScreenFactory::Entry& e) { return stage->show(e.make()); }

using bench::closeScreen;

ohm::TextField* firstInput(QWidget* s) {
    for (auto* f : s->findChildren<ohm::TextField*>())
        if (!f->isResultField() && f->isEnabled() && f->isVisible() && !f->isReadOnly()) return f;
    return nullptr;
}

void open(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    closeScreen(openEntry(*e));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = openEntry(*e);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        closeScreen(s);
    }
}

int keyPresses();

void key(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    auto* s = openEntry(*e);
    ohm::TextField* f = firstInput(s);
    if (!f) {
        state.SkipWithError("no number field");
        closeScreen(s);
        return;
    }
    f->setFocus();
    f->setCursorPosition(int(f->text().size()));
    const auto press = [f](bool digit) {
        QKeyEvent e(QEvent::KeyPress, digit ? Qt::Key_1 : Qt::Key_Backspace, Qt::NoModifier,
                    digit ? QStringLiteral("1") : QString());
        QCoreApplication::sendEvent(f, &e);
    };
    // Every run types on the example value with one more digit, whatever its
    // number of keys: an odd run used to leave that digit stored for the next
    // runs only, so a fixed count measured another text than the timed runs.
    press(true);
    bool digit = true;
    // Counted keys (callgrind) start once both texts have been laid out:
    // the first shaping of a text is not what every key costs.
    if (keyPresses() > 0)
        for (int i = 0; i < 4; ++i) {
            press(digit);
            digit = !digit;
        }
    // OHM_KEY_SETTLE: the event loop's work between two keys (layout, paint)
    // is done, untimed, as the app does it between a user's key presses.
    const bool settle = std::getenv("OHM_KEY_SETTLE") != nullptr;
    if (settle) QCoreApplication::processEvents();
    CALLGRIND_TOGGLE_COLLECT;  // with --collect-atstart=no: the key loop alone
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        press(digit);
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        digit = !digit;
        if (settle) {
            CALLGRIND_TOGGLE_COLLECT;
            QCoreApplication::processEvents();
            CALLGRIND_TOGGLE_COLLECT;
        }
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(bench::screenName(*e).c_str());  // a profile per screen from one run of them all
    if (!digit) press(false);
    press(false);
    closeScreen(s);
}

// OHM_KEY_PRESSES fixes the key presses per screen, for callgrind, where
// the time-driven count would be one (run it with --collect-atstart=no).
int keyPresses() {
    const char* v = std::getenv("OHM_KEY_PRESSES");
    return v ? std::atoi(v) : 0;
}

}  // namespace

// Every pad screen's opening and key press, registered once the application stands.
const bool registered = [] {
    bench::hooks().atStart.push_back([] {
        ohm::clearUpperVectorState();
        stage = std::make_unique<bench::Stage>(false);
        for (const auto& p : bench::padScreens()) {
            benchmark::RegisterBenchmark(("Open/" + p.name).c_str(), open, p.entry)
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
            auto* k = benchmark::RegisterBenchmark(("Key/" + p.name).c_str(), key, p.entry)->UseManualTime()->Unit(benchmark::kMicrosecond);
            if (keyPresses() > 0) k->Iterations(keyPresses());
            else k->MinTime(0.05);
        }
    });
    bench::hooks().atEnd.push_back([] { stage.reset(); });
    return true;
}();
