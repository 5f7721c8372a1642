// Settings store: durable set, get, and a batch of 1,000 sets.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/store/SettingsStore.h"

using namespace ohm;

namespace {
std::filesystem::path storeFile(const QTemporaryDir& d) {
    return std::filesystem::path(d.path().toStdString()) / "settings.sqlite";
}
}  // namespace

static void StoreDurableSet(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore s(storeFile(dir));
    double v = 0;
    for (auto _ : state) s.setDouble(v += 1.0, "C1S1TF_1_rVal");
}
BENCHMARK(StoreDurableSet);

static void StoreGet(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore s(storeFile(dir));
    for (int i = 0; i < 2000; ++i) s.setString("value" + std::to_string(i), "C1S" + std::to_string(i) + "TF_1_dVal");
    for (auto _ : state) benchmark::DoNotOptimize(s.doubleForKey("C1S1000TF_1_dVal"));
}
BENCHMARK(StoreGet);

static void StoreBatchOf1000(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore s(storeFile(dir));
    int round = 0;
    for (auto _ : state) {
        BatchWrite batch(s);
        for (int i = 0; i < 1000; ++i) s.setInteger(round + i, "C" + std::to_string(i) + "S1US_1");
        ++round;
    }
}
BENCHMARK(StoreBatchOf1000)->Unit(benchmark::kMillisecond);

