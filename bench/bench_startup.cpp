// Start of ohmquill to its first shown window, on the bench's platform
// (offscreen, or OHM_BENCH_PLATFORM=xcb to measure under X).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

static void StartToFirstWindow(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess p;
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


namespace {
// One start of a program with --exit-after-show: the time from starting its
// process to its saying that its first paint is done, in ms.
std::optional<double> firstPaint(const QString& program, const QStringList& args) {
    QProcess p;
    const auto start = std::chrono::steady_clock::now();
    p.start(program, args + QStringList{"--exit-after-show"});
    QByteArray out;
    std::optional<double> ms;
    while (!ms && p.waitForReadyRead(30000)) {
        out += p.readAllStandardOutput();
        if (out.contains("first paint"))
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return std::nullopt;
    return ms;
}

struct Resident {
    double total = 0, anonymous = 0;  // MiB; the rest is mapped files (code, fonts)
};

double kibField(const QByteArray& text, const char* field) {
    const auto m = QRegularExpression(QStringLiteral("%1:\\s+([0-9]+) kB").arg(QLatin1String(field))).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : 0;
}

// The resident memory of a program 2 s after its start.
std::optional<Resident> residentAfterTwoSeconds(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) return std::nullopt;
    QThread::msleep(2000);
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(p.processId()));
    std::optional<Resident> r;
    if (rollup.open(QIODevice::ReadOnly)) {
        const QByteArray text = rollup.readAll();
        if (text.contains("Rss:")) r = Resident{kibField(text, "Rss"), kibField(text, "Anonymous")};
    }
    p.kill();
    p.waitForFinished(5000);
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const QString kOhmquill = QStringLiteral(OHM_BUILD_DIR "/ohmquill");

// A data folder past the first start: the program opens on the icon grid,
// with the pictures an earlier run keeps for the next start. A run that
// quits at its first paint keeps none, so one run is left to save them.
QStringList normalStart(const QTemporaryDir& dir) {
    ohm::SettingsStore::openStandard(dir.path().toStdString());
    ohm::settings().set(ohm::Key::ShowIntroductionAtStartup, "NO");
    ohm::SettingsStore::standard().synchronize();
    ohm::SettingsStore::closeStandard();
    const QStringList args{"--data-dir", dir.path()};
    QProcess p;
    p.start(kOhmquill, args);
    const QString kept = dir.filePath(QStringLiteral("start-pictures"));
    for (int i = 0; i < 100 && !QFile::exists(kept); ++i) QThread::msleep(50);
    p.terminate();
    if (!p.waitForFinished(5000)) p.kill();
    p.waitForFinished(5000);
    return args;
}
const QString kBare = QStringLiteral(OHM_BUILD_DIR "/bench/bare_window");

// From the process's start to its first paint, ohmquill against a bare Qt
// window started in turn with it; the counters give the two medians and their ratio.
void FirstPaintAgainstBareWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QStringList ours = normalStart(dir);
    std::vector<double> own, bare;
    for (auto _ : state) {
        const auto a = firstPaint(kOhmquill, ours);
        const auto b = firstPaint(kBare, {});
        if (!a || !b) {
            state.SkipWithError("a program did not paint and quit");
            return;
        }
        own.push_back(*a);
        bare.push_back(*b);
        state.SetIterationTime(*a / 1000);
    }
    state.counters["ohmquill_ms"] = median(own);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(own) / median(bare);
}
BENCHMARK(FirstPaintAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

void ResidentMemoryAgainstBareWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QStringList ours = normalStart(dir);
    std::vector<double> own, bare, ownAnon, bareAnon;
    for (auto _ : state) {
        const auto a = residentAfterTwoSeconds(kOhmquill, ours);
        const auto b = residentAfterTwoSeconds(kBare, {});
        if (!a || !b) {
            state.SkipWithError("a program's memory could not be read");
            return;
        }
        own.push_back(a->total);
        bare.push_back(b->total);
        ownAnon.push_back(a->anonymous);
        bareAnon.push_back(b->anonymous);
    }
    state.counters["ohmquill_MiB"] = median(own);
    state.counters["bare_MiB"] = median(bare);
    state.counters["ratio"] = median(own) / median(bare);
    state.counters["ohmquill_anon_MiB"] = median(ownAnon);
    state.counters["bare_anon_MiB"] = median(bareAnon);
}
BENCHMARK(ResidentMemoryAgainstBareWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
