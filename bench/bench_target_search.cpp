// The target-value search of the Basics finders: the best pair of one series
// and topology over the core's cached tables, and a further-circuits list.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/basics/formulas/TargetSearchFormulas.h"

namespace {

using TargetSearch::Combination;

const double kTargets[] = {35.7, 4700, 1000, 18e-6, 1.234e5, 0.47, 2.2e6, 99.9};

void pair(benchmark::State& state, Combination c, const std::string& series) {
    TargetSearch::bestPair(c, series, 1.0);  // tables built before timing
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TargetSearch::bestPair(c, series, kTargets[i]));
        i = (i + 1) % std::size(kTargets);
    }
}

// 82,944 parallel pairs; the core keeps sum tables up to E24 (5,184 pairs).
void BM_BestParallelPairE96(benchmark::State& s) { pair(s, Combination::Reciprocal, "E96"); }
void BM_BestSeriesPairE24(benchmark::State& s) { pair(s, Combination::Sum, "E24"); }
BENCHMARK(BM_BestParallelPairE96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestSeriesPairE24)->Unit(benchmark::kMicrosecond);

// What one key press of the Find R circuit screen searches: six best pairs.
void BM_FindRCircuitSearch(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        for (const char* s : {"E6", "E12", "E24"})
            for (auto c : {Combination::Sum, Combination::Reciprocal})
                benchmark::DoNotOptimize(TargetSearch::bestPair(c, s, kTargets[i]));
        i = (i + 1) % std::size(kTargets);
    }
}
BENCHMARK(BM_FindRCircuitSearch)->Unit(benchmark::kMicrosecond);

// A "show more" list: both sections of E24, ten candidates each.
void BM_FurtherPairsE24(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TargetSearch::furtherPairs(Combination::Sum, "E24", kTargets[i]));
        benchmark::DoNotOptimize(TargetSearch::furtherPairs(Combination::Reciprocal, "E24", kTargets[i]));
        i = (i + 1) % std::size(kTargets);
    }
}
BENCHMARK(BM_FurtherPairsE24)->Unit(benchmark::kMicrosecond);

}  // namespace

