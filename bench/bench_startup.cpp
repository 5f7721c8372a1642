// Start of ohmquill to its first shown window, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

static void StartToFirstWindow(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        auto start = std::chrono::steady_clock::now();
        p.start(QStringLiteral(OHM_BUILD_DIR "/ohmquill"), {"--data-dir", dir.path(), "--exit-after-show"});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            state.SkipWithError("ohmquill did not start and quit");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(StartToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

