// What a libm call costs in a plain process, inside a QApplication as the
// program starts it (the vector state cleared), and after a dozen screens
// were painted. The three figures should stay within 1.5x of each other.
#include "bench/bench_stage.h"

#include <QImage>

#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/VectorState.h"
#include "platform/ui/ViewController.h"

namespace {

volatile double sink = 0;

void mathLoop(benchmark::State& state) {
    double x = 0.001 + sink;
    for (auto _ : state) {
        x = std::sin(x) + std::cos(x) + std::pow(1.0001, x) + std::log10(1.5 + x) + std::exp(-x) + std::atan(x);
        x = x * 1e-3 + 0.001;
        benchmark::DoNotOptimize(x);
    }
    sink = x;
}

std::unique_ptr<QApplication> app;
std::unique_ptr<bench::Stage> stage;

void BM_LibmPlainProcess(benchmark::State& state) { mathLoop(state); }
BENCHMARK(BM_LibmPlainProcess);

void BM_LibmInApplication(benchmark::State& state) {
    if (!app) {
        static int argc = 1;
        static char name[] = "bench_libm";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ohm::clearUpperVectorState();  // as the program's start does
    }
    mathLoop(state);
}
BENCHMARK(BM_LibmInApplication);

void BM_LibmAfterPainting(benchmark::State& state) {
    if (!stage) {
        stage = std::make_unique<bench::Stage>(false);
        int painted = 0;
        for (const auto& e : ohm::ScreenFactory::entries()) {
            if (e.group <= 0 || painted >= 12) continue;
            ohm::ViewController* s = e.make();
            stage->window->layout()->addWidget(s);
            s->loadViewIfNeeded();
            s->appear(false);
            QCoreApplication::processEvents();
            QImage img(s->size().expandedTo(QSize(100, 100)), QImage::Format_ARGB32);
            s->render(&img);
            QCoreApplication::processEvents();
            s->disappear(false);
            delete s;
            ++painted;
        }
    }
    mathLoop(state);
}
BENCHMARK(BM_LibmAfterPainting);

}  // namespace

// The plain process has no application until the second benchmark makes one.
const bool plain = [] {
    bench::hooks().plainProcess = true;
    // The application made here ends before main() returns, as bench_main's
    // own does; left to the static destructors it outlived what it uses.
    bench::hooks().atEnd.push_back([] {
        stage.reset();
        app.reset();
    });
    return true;
}();
