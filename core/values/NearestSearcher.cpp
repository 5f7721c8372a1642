#include "core/values/NearestSearcher.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/values/ESeriesTables.h"

namespace {

enum class Topology { Series, Parallel };

struct Tables {
    std::vector<NearestSearcher::Pair> pairs;
    std::vector<double> values;
    // The parts along a row, and (in parallel) their reciprocals as the
    // values were worked out from.
    std::vector<double> parts, inverses;
};

// The three-decade list of a series, then every ordered pair of it with the
// first part in the outer loop, and the combined value of each pair.
Tables build(Topology topology, int index) {
    const auto decade = ESeriesTables::table(index);
    std::vector<double> list;
    list.reserve(3 * decade.size());
    if (topology == Topology::Series) {
        for (double v : decade) list.push_back(v / 10.0);
        for (double v : decade) list.push_back(v);
        for (double v : decade) list.push_back(v * 10.0);
    } else {
        for (double v : decade) list.push_back(v);
        for (double v : decade) list.push_back(v * 10.0);
        for (double v : decade) list.push_back(v * 100.0);
    }
    Tables t;
    t.parts = list;
    if (topology == Topology::Parallel)
        for (double v : list) t.inverses.push_back(1.0 / v);
    t.pairs.reserve(list.size() * list.size());
    t.values.reserve(list.size() * list.size());
    for (double a : list) {
        for (double b : list) {
            t.pairs.push_back({a, b});
            t.values.push_back(topology == Topology::Series ? a + b : 1.0 / (1.0 / a + 1.0 / b));
        }
    }
    return t;
}

const Tables& emptyTables() {
    static const Tables t;
    return t;
}

const Tables& seriesTables(const std::string& name) {
    switch (ESeriesTables::seriesIndex(name)) {
    case 0: { static const Tables t = build(Topology::Series, 0); return t; }
    case 1: { static const Tables t = build(Topology::Series, 1); return t; }
    case 2: { static const Tables t = build(Topology::Series, 2); return t; }
    default: return emptyTables();  // E48 and E96 have no series finder
    }
}

const Tables& parallelTables(const std::string& name) {
    switch (ESeriesTables::seriesIndex(name)) {
    case 0: { static const Tables t = build(Topology::Parallel, 0); return t; }
    case 1: { static const Tables t = build(Topology::Parallel, 1); return t; }
    case 2: { static const Tables t = build(Topology::Parallel, 2); return t; }
    case 3: { static const Tables t = build(Topology::Parallel, 3); return t; }
    case 4: { static const Tables t = build(Topology::Parallel, 4); return t; }
    default: return emptyTables();
    }
}

}  // namespace

const std::vector<NearestSearcher::Pair>& NearestSearcher::getResistorMatrixForSeriesCalculationOf(
    const std::string& series) {
    return seriesTables(series).pairs;
}

const std::vector<double>& NearestSearcher::getSeriesResistorMatrixFor(const std::string& series) {
    return seriesTables(series).values;
}

const std::vector<NearestSearcher::Pair>& NearestSearcher::getResistorMatrixForParallelCalculationOf(
    const std::string& series) {
    return parallelTables(series).pairs;
}

const std::vector<double>& NearestSearcher::getParallelResistorMatrixFor(const std::string& series) {
    return parallelTables(series).values;
}

int NearestSearcher::nearestIndexOf(double x, const std::vector<double>& inArray) {
    if (inArray.empty()) return -1;
    int best = -1;
    double bestDistance = 0.0;
    for (size_t i = 0; i < inArray.size(); ++i) {
        const double d = std::fabs(inArray[i] - x);
        // Strictly nearer only, so the lowest index wins a tie; NaN never wins.
        if (d < bestDistance || (best < 0 && !std::isnan(d))) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best < 0 ? 0 : best;  // every distance NaN: the first index
}

namespace {
// Along a row the distances fall up to x and rise after it (rounding keeps
// that order), so a row's nearest is beside where x would go; of equal
// distances the lowest index wins, as in the full scan. Down a column the
// values never fall either, so where x goes in a row is never right of
// where it went in the row above: one walk to the left finds it in every
// row. `value(r, k)` is the value of row r, column k, of `row` each.
template <class Value>
int nearestInRows(double x, size_t row, const Value& value) {
    int best = -1;
    double bestDistance = 0.0;
    size_t p = 0;
    while (p < row && value(0, p) < x) ++p;
    for (size_t r = 0; r < row; ++r) {
        while (p > 0 && !(value(r, p - 1) < x)) --p;
        size_t at = p;
        double d = p < row ? std::fabs(value(r, p) - x) : 0.0;
        if (p > 0 && (p == row || std::fabs(value(r, p - 1) - x) <= d)) {
            d = std::fabs(value(r, p - 1) - x);
            at = p - 1;
            while (at > 0 && std::fabs(value(r, at - 1) - x) == d) --at;
        }
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(r * row + at);
            bestDistance = d;
        }
    }
    return best;
}
}  // namespace

int NearestSearcher::nearestPairIndexOf(double x, const std::vector<double>& pairValues) {
    const size_t n = pairValues.size();
    const auto row = static_cast<size_t>(std::lround(std::sqrt(static_cast<double>(n))));
    if (n == 0 || row * row != n || std::isnan(x)) return nearestIndexOf(x, pairValues);
    const double* v = pairValues.data();
    return nearestInRows(x, row, [v, row](size_t r, size_t k) { return v[r * row + k]; });
}

// The values worked out from the parts as the table's were, the same
// doubles: the table's rows (tens of kilobytes) are not read.
int NearestSearcher::nearestSeriesPairIndexOf(double x, const std::string& series) {
    const Tables& t = seriesTables(series);
    if (t.parts.empty() || std::isnan(x)) return nearestIndexOf(x, t.values);
    const double* a = t.parts.data();
    return nearestInRows(x, t.parts.size(), [a](size_t r, size_t k) { return a[r] + a[k]; });
}

int NearestSearcher::nearestParallelPairIndexOf(double x, const std::string& series) {
    const Tables& t = parallelTables(series);
    if (t.parts.empty() || std::isnan(x)) return nearestIndexOf(x, t.values);
    const double* inv = t.inverses.data();
    return nearestInRows(x, t.parts.size(), [inv](size_t r, size_t k) { return 1.0 / (inv[r] + inv[k]); });
}

namespace {
constexpr size_t kShortList = 64;
}  // namespace

std::vector<int> NearestSearcher::searchNearestValuesOf(double x, const std::vector<double>& inArray,
                                                        int withSizeOfArray) {
    if (withSizeOfArray <= 0 || inArray.empty()) return {};
    if (withSizeOfArray == 1) return {nearestIndexOf(x, inArray)};
    const size_t count = inArray.size();
    const size_t size = std::min(count, static_cast<size_t>(withSizeOfArray));

    // Distance ascending, then index ascending: a total order, so ties
    // (every pair of two different parts occurs in both orders) always come
    // out the same way. NaN distances sort after every number.
    struct Entry {
        double distance;
        int index;
        bool nan;
    };
    auto before = [](const Entry& a, const Entry& b) {
        if (a.nan != b.nan) return b.nan;
        if (!a.nan && a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    };
    std::vector<int> result(size);
    if (size <= kShortList) {
        // A short list is kept sorted in one pass: a value enters only when it
        // beats the farthest one kept, which after the first few is rare.
        std::vector<Entry> kept;
        kept.reserve(size + 1);
        for (size_t i = 0; i < count; ++i) {
            const double d = std::fabs(inArray[i] - x);
            const Entry e{d, static_cast<int>(i), std::isnan(d)};
            if (kept.size() == size && !before(e, kept.back())) continue;
            kept.insert(std::upper_bound(kept.begin(), kept.end(), e, before), e);
            if (kept.size() > size) kept.pop_back();
        }
        for (size_t i = 0; i < size; ++i) result[i] = kept[i].index;
        return result;
    }
    std::vector<Entry> entries(count);
    for (size_t i = 0; i < count; ++i) {
        const double d = std::fabs(inArray[i] - x);
        entries[i] = {d, static_cast<int>(i), std::isnan(d)};
    }
    std::partial_sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(size), entries.end(),
                      before);
    for (size_t i = 0; i < size; ++i) result[i] = entries[i].index;
    return result;
}

int NumberFormatter::returnPowerOfTenForValue(double x) {
    // Compared with the correctly rounded powers of ten rather than by
    // repeated division or multiplication, whose rounding drifts (1e-11 would
    // come out as 10 x 10^-12). Bounded loops: never hangs.
    if (!std::isfinite(x) || !(x > 0.0) || x == 1.0) return 0;
    if (x > 1.0) {
        int p = 0;
        while (p < 400 && x > ESeriesTables::pow10(p + 1)) ++p;
        return p;
    }
    int c = 1;
    while (c < 400 && x < ESeriesTables::pow10(-c)) ++c;
    return -c;
}

double NumberFormatter::returnFormattedValueForValue(double x) {
    const int p = returnPowerOfTenForValue(x);
    if (p == 0) return x;
    const double scale = ESeriesTables::pow10(p);
    if (scale < 1e-300) {
        // Below the normal range 10^p loses its precision (or is 0): scale in two steps.
        return (x * 1e300) / ESeriesTables::pow10(p + 300);
    }
    return x / scale;
}
