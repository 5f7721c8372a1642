// The one main() of every benchmark: offscreen, an application unless the
// benchmark measures a plain process, the hooks the benchmark registered,
// then Google Benchmark.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/shell/MemoryUse.h"
#include "bench/bench_stage.h"
#include "platform/ui/PageKit.h"

namespace bench {

Hooks& hooks() {
    static Hooks h;
    return h;
}

}  // namespace bench

int main(int argc, char** argv) {
    // The allocator set up as the program sets it up before anything else.
    ohm::setUpAllocator();
    // Offscreen unless a platform is named: the start-up and memory
    // benchmarks measure under X too (OHM_BENCH_PLATFORM=xcb).
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("OHM_BENCH_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    bench::Hooks& h = bench::hooks();
    ohm::PageKit::paintMovedWidgetsAnew();
    std::unique_ptr<QApplication> app;
    if (!h.plainProcess) app = std::make_unique<QApplication>(argc, argv);
    if (app) ohm::setUpPixmapCache();
    for (const auto& f : h.atStart) f();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (auto it = h.atEnd.rbegin(); it != h.atEnd.rend(); ++it) (*it)();
    benchmark::Shutdown();
    return 0;
}
