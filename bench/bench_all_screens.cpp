// Every registered screen, from the registry rather than a list by hand, so
// none escapes: opening it again (the first visit with its example values is
// not measured) and, in the system-keyboard mode, a key in its first number
// field through to the stored keys and every result.
#include "bench/bench_stage.h"

#include <QKeyEvent>

#include <string>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/VectorState.h"

namespace {

std::unique_ptr<bench::Stage> stage;

ohm::ViewController* openEntry(const ohm::ScreenFactory::Entry& e) {
    ohm::ViewController* s = e.make();
    stage->window->layout()->addWidget(s);
    s->loadViewIfNeeded();
    s->appear(false);
    QCoreApplication::processEvents();
    return s;
}

void close(ohm::ViewController* s) {
    s->disappear(false);
    delete s;
    QCoreApplication::processEvents();
}

ohm::TextField* firstInput(QWidget* s) {
    for (auto* f : s->findChildren<ohm::TextField*>())
        if (!f->isResultField() && f->isEnabled() && f->isVisible() && !f->isReadOnly()) return f;
    return nullptr;
}

void open(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    close(openEntry(*e));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = openEntry(*e);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        close(s);
    }
}

void key(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    auto* s = openEntry(*e);
    ohm::TextField* f = firstInput(s);
    if (!f) {
        state.SkipWithError("no number field");
        close(s);
        return;
    }
    f->setFocus();
    f->setCursorPosition(int(f->text().size()));
    bool digit = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_1 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("1") : QString());
        QCoreApplication::sendEvent(f, &press);
        digit = !digit;
        benchmark::ClobberMemory();
    }
    close(s);
}

}  // namespace

// Every pad screen's opening and key press, registered once the application stands.
const bool registered = [] {
    bench::hooks().atStart.push_back([] {
        ohm::clearUpperVectorState();
        stage = std::make_unique<bench::Stage>(false);
        for (const auto& e : ohm::ScreenFactory::entries()) {
            if (e.group <= 0) continue;
            if (e.idiom && *e.idiom != ohm::Idiom::Pad) continue;
            const std::string name = std::to_string(e.group) + "." + std::to_string(e.subtool + 1);
            benchmark::RegisterBenchmark(("Open/" + name).c_str(), open, &e)
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
            benchmark::RegisterBenchmark(("Key/" + name).c_str(), key, &e)->Unit(benchmark::kMicrosecond)->MinTime(0.05);
        }
    });
    bench::hooks().atEnd.push_back([] { stage.reset(); });
    return true;
}();
