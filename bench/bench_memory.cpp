// Memory a screen keeps: every registered pad screen opened and closed many
// times, the resident memory and the heap in use compared after a trim, so a
// cache or list that only grows shows as growth per visit.
#include "bench/bench_stage.h"
#include "bench/support/pad_screens.h"

#include <malloc.h>

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <string>

#include "platform/foundation/VectorState.h"

namespace {

std::unique_ptr<bench::Stage> stage;

void visit(const ohm::ScreenFactory::Entry& e) { bench::closeScreen(stage->show(e.make())); }

double residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral("VmRSS:\\s+([0-9]+) kB")).match(status.readAll());
    return m.hasMatch() ? m.captured(1).toDouble() * 1024 : 0;
}

double heapBytes() { return double(mallinfo2().uordblks); }

// OHM_MEM_VISITS lowers the 200 visits for a quicker run.
int visitCount() {
    const char* v = std::getenv("OHM_MEM_VISITS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 200;
}

void allSubtoolsOnce(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& p : bench::padScreens()) visit(*p.entry);
    state.counters["rss_mib"] = residentBytes() / (1024 * 1024);
    state.counters["heap_mib"] = heapBytes() / (1024 * 1024);
    malloc_trim(0);
    state.counters["rss_trimmed_mib"] = residentBytes() / (1024 * 1024);
}

void repeatedVisits(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    const int n = visitCount();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) visit(*e);
        malloc_trim(0);
        const double rss0 = residentBytes(), heap0 = heapBytes();
        for (int i = 0; i < n; ++i) visit(*e);
        malloc_trim(0);
        state.counters["heap_per_visit"] = (heapBytes() - heap0) / n;
        state.counters["rss_per_visit"] = (residentBytes() - rss0) / n;
    }
}

}  // namespace

const bool registered = [] {
    bench::hooks().atStart.push_back([] {
        ohm::clearUpperVectorState();
        stage = std::make_unique<bench::Stage>(false);
        benchmark::RegisterBenchmark("AllSubtoolsOnce", allSubtoolsOnce)->Unit(benchmark::kMillisecond)->Iterations(1);
        for (const auto& p : bench::padScreens())
            benchmark::RegisterBenchmark(("Visits/" + p.name).c_str(), repeatedVisits, p.entry)
                ->Unit(benchmark::kMillisecond)->Iterations(1);
    });
    bench::hooks().atEnd.push_back([] { stage.reset(); });
    return true;
}();
