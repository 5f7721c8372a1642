// Closest standard values and the two-part pair search, as the finders and
// the resistor tools call them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/values/ClosestEValue.h"
#include "core/values/EngineeringInput.h"
#include "core/values/NearestSearcher.h"

namespace {

// Targets spread over every decade the lists cover, between and on series values.
std::vector<double> targetsOverAllDecades() {
    std::vector<double> t;
    for (int k = -20; k < 20; ++k)
        for (double m : {1.0, 1.234, 2.2, 3.3, 4.7, 5.55, 6.8, 8.87, 9.99})
            t.push_back(m * std::pow(10.0, k));
    return t;
}

void BM_ClosestLowerE96(benchmark::State& state) {
    const std::string series = "E96";
    const auto targets = targetsOverAllDecades();
    ClosestEValue::closestLowerEValue(1.0, series);  // list built before timing
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClosestEValue::closestLowerEValue(targets[i], series));
        if (++i == targets.size()) i = 0;
    }
}
BENCHMARK(BM_ClosestLowerE96);

void BM_ClosestHigherE96(benchmark::State& state) {
    const std::string series = "E96";
    const auto targets = targetsOverAllDecades();
    ClosestEValue::closestHigherEValue(1.0, series);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClosestEValue::closestHigherEValue(targets[i], series));
        if (++i == targets.size()) i = 0;
    }
}
BENCHMARK(BM_ClosestHigherE96);

void BM_CapacitorWindowE96(benchmark::State& state) {
    const std::string series = "E96";
    std::vector<double> targets;
    for (int k = -12; k <= 0; ++k)
        for (double m : {1.0, 2.2, 4.7, 5.55}) targets.push_back(m * std::pow(10.0, k));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClosestEValueCapacitor::closestLowerEValueCapacitor(targets[i], series));
        benchmark::DoNotOptimize(ClosestEValueCapacitor::closestHigherEValueCapacitor(targets[i], series));
        if (++i == targets.size()) i = 0;
    }
}
BENCHMARK(BM_CapacitorWindowE96);

// One finder target: split into exponent and mantissa, then the nearest
// series sum and the nearest parallel value, with the tables kept.
template <int Size>
void BM_BestPairE96(benchmark::State& state) {
    const std::string series = "E96";
    const std::string seriesForSums = "E24";  // series topology serves E6..E24 only
    const auto& parallel = NearestSearcher::getParallelResistorMatrixFor(series);
    const auto& sums = NearestSearcher::getSeriesResistorMatrixFor(seriesForSums);
    const double targets[] = {4321.0, 0.0123, 1.5e6, 77.7, 9.99e-9};
    size_t i = 0;
    for (auto _ : state) {
        const double m = NumberFormatter::returnFormattedValueForValue(targets[i]);
        benchmark::DoNotOptimize(NearestSearcher::searchNearestValuesOf(m, parallel, Size));
        benchmark::DoNotOptimize(NearestSearcher::searchNearestValuesOf(m, sums, Size));
        if (++i == std::size(targets)) i = 0;
    }
}
BENCHMARK(BM_BestPairE96<1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestPairE96<10>)->Unit(benchmark::kMicrosecond);

void BM_ParallelOnlyE96(benchmark::State& state) {
    const auto& parallel = NearestSearcher::getParallelResistorMatrixFor("E96");
    for (auto _ : state)
        benchmark::DoNotOptimize(NearestSearcher::searchNearestValuesOf(4.321, parallel, 1));
}
BENCHMARK(BM_ParallelOnlyE96)->Unit(benchmark::kMicrosecond);

}  // namespace

// Reading what a user typed into a resistance field, the forms mixed.
static void ReadTypedText(benchmark::State& state) {
    static const EngineeringInput::UnitOption ohms[] = {
        {"mΩ", 1e-3}, {"Ω", 1}, {"kΩ", 1e3}, {"MΩ", 1e6}, {"GΩ", 1e9}};
    const EngineeringInput::Field field{ohms, "kΩ"};
    const char* const texts[] = {"4k7", "4.7", "10 kΩ", "1e3", "470R", "2,2", "4x7", "1M5", "10k ohm", "0R1"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EngineeringInput::read(texts[i], field));
        if (++i == std::size(texts)) i = 0;
    }
}
BENCHMARK(ReadTypedText)->Unit(benchmark::kMicrosecond);

