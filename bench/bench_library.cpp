// The library screens: one search keystroke (filter and results shown) over
// the largest component group, the formula database and 10 000 texts;
// opening the component search and a grid of 100 favorites; and how long
// the event loop stalls while a slow probe is out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/store/Settings.h"
#include "app/library/ComponentCatalog.h"
#include "app/library/ComponentSearch.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/FavoritesGrid.h"
#include "app/library/FormulaSearch.h"
#include "app/library/LibraryHooks.h"
#include "app/library/SearchListView.h"
#include "bench_stage.h"
#include "core/services/ToolHasSubtools.h"

namespace {

using ohm::library::SearchEntry;
using ohm::library::SearchIndex;
using ohm::library::SearchListView;

// The group with the most records among the shipped lists.
int largestGroup() {
    int best = 17;
    size_t most = 0;
    for (int g : {15, 16, 17, 18, 19, 20, 21, 40}) {
        const size_t n = ohm::library::ComponentCatalog::entries(g).size();
        if (n > most) most = n, best = g;
    }
    return best;
}

void keystrokes(benchmark::State& state, const SearchIndex& index) {
    bench::Stage stage(false);
    SearchListView view;
    view.resize(600, 800);
    view.setIndex(&index);
    view.show();
    QCoreApplication::processEvents();
    const QString texts[] = {"a", "ab", "1", "c5", "lm"};
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        view.setText(texts[i++ % 5]);
        view.repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["rows"] = index.size();
}

void KeystrokeLargestGroup(benchmark::State& state) {
    const SearchIndex index(ohm::library::ComponentCatalog::entries(largestGroup()));
    keystrokes(state, index);
}
BENCHMARK(KeystrokeLargestGroup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void KeystrokeFormulaDatabase(benchmark::State& state) {
    std::vector<SearchEntry> e;
    const auto& db = ohm::library::formulaDatabase();
    for (int i = 0; i < int(db.size()); ++i) e.push_back({db[size_t(i)].english, i, i});
    keystrokes(state, SearchIndex(std::move(e)));
}
BENCHMARK(KeystrokeFormulaDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void KeystrokeTenThousandTexts(benchmark::State& state) {
    std::vector<SearchEntry> e;
    for (int i = 0; i < 10000; ++i)
        e.push_back({QStringLiteral("%1%2 part %3 (%4)").arg(QChar('A' + i % 26)).arg(i * 7919 % 100000).arg(i).arg(i % 13), 0, i});
    keystrokes(state, SearchIndex(std::move(e)));
}
BENCHMARK(KeystrokeTenThousandTexts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void OpenComponentSearchLargestGroup(benchmark::State& state) {
    bench::Stage stage(false);
    const int g = largestGroup();
    ohm::library::ComponentCatalog::entries(g);  // the shared cache holds the parsed lists
    ohm::settings().set(ohm::Key::SelectedCalculator, g);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto* s = stage.open<ComponentSequenceViewController>();
        s->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        delete s;
    }
}
BENCHMARK(OpenComponentSearchLargestGroup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void OpenGridOfHundredFavorites(benchmark::State& state) {
    bench::Stage stage(false);
    ohm::Array pairs;
    for (int g = 1; g <= 40 && pairs.size() < 100; ++g)
        for (int s = 0; s < ToolHasSubtools::nrOfToolsForCalc(g) && pairs.size() < 100; ++s)
            pairs.push_back(ohm::Value(ohm::Array{ohm::Value(g), ohm::Value(s)}));
    ohm::settings().set(ohm::Key::SelectedFavTools, pairs);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto* s = stage.open<FavoritesSequenceViewController>();
        s->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        delete s;
    }
    state.counters["tiles"] = double(pairs.size());
}
BENCHMARK(OpenGridOfHundredFavorites)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The viewer waits for a probe that answers after 3 s from another thread:
// the longest gap between two runs of a 1 ms timer meanwhile.
void SlowProbeLongestStall(benchmark::State& state) {
    bench::Stage stage(false);
    ohm::settings().set(ohm::Key::RefToolsWebLink, "https://example.com/a.pdf");
    auto& h = ohm::library::LibraryHooks::current();
    const auto saved = h;
    h.openUrl = [](const QUrl&) { return true; };
    h.probe = [](const QString&, int, int, QObject* ctx, std::function<void(bool)> answer) {
        QPointer<QObject> guard(ctx);
        std::thread([guard, answer] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            QMetaObject::invokeMethod(qApp, [guard, answer] { if (guard) answer(true); }, Qt::QueuedConnection);
        }).detach();
    };
    for (auto _ : state) {
        auto* v = stage.open<MyPDFViewController>();
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, worst = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            worst = std::max(worst, now - last);
            last = now;
        });
        tick.start(1);
        while (clock.elapsed() < 3300) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(worst / 1e9);
        state.counters["stall_ms"] = worst / 1e6;
        delete v;
    }
    h = saved;
}
BENCHMARK(SlowProbeLongestStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

