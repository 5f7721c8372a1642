#include "tools/basics/formulas/TargetSearchFormulas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/values/ClosestEValue.h"
#include "core/values/ESeriesTables.h"
#include "core/values/NearestSearcher.h"

namespace TargetSearch {

namespace {

bool positiveFinite(double x) { return x > 0.0 && std::isfinite(x); }

struct Tables {
    const std::vector<NearestSearcher::Pair>& pairs;
    const std::vector<double>& values;
};

// Values add in the sum table (series R, parallel C) and reciprocals in the
// other; both come from the core's cached tables, never rebuilt here.
Tables tablesFor(Combination c, const std::string& series) {
    if (c == Combination::Sum)
        return {NearestSearcher::getResistorMatrixForSeriesCalculationOf(series),
                NearestSearcher::getSeriesResistorMatrixFor(series)};
    return {NearestSearcher::getResistorMatrixForParallelCalculationOf(series),
            NearestSearcher::getParallelResistorMatrixFor(series)};
}

Circuit circuitAt(const Tables& t, int index, const Window& w, double target) {
    const double f = ESeriesTables::pow10(w.exponent);
    const auto idx = static_cast<size_t>(index);
    Circuit c;
    c.a = t.pairs[idx][0] * f;
    c.b = t.pairs[idx][1] * f;
    c.value = t.values[idx] * f;
    // A sum that meets the target but for the last bits of a double meets it.
    // The ratio first: 100·value overflows near the largest double.
    c.error = std::fabs(c.value - target) <= 1e-12 * std::fabs(target) ? 0.0 : std::fabs(100.0 - 100.0 * (c.value / target));
    return c;
}

bool nearMantissa(double m, double to) { return std::fabs(m - to) <= 1e-9 * to; }

}  // namespace

const char* seriesForPicker(int picker) {
    return picker >= 0 && picker < static_cast<int>(kAllSeries.size()) ? kAllSeries[static_cast<size_t>(picker)]
                                                                        : kAllSeries[0];
}

int seriesPosition(double mantissa, const std::string& series) {
    if (!std::isfinite(mantissa)) return 0;
    if (series == "0.1") return static_cast<int>(std::clamp(std::lround((mantissa - 1.0) * 10.0), 0L, 89L));
    const auto list = ESeriesTables::table(ESeriesTables::seriesIndex(series));
    int best = 0;
    for (size_t i = 1; i < list.size(); ++i)
        if (std::fabs(list[i] - mantissa) < std::fabs(list[static_cast<size_t>(best)] - mantissa)) best = static_cast<int>(i);
    return best;
}

std::optional<double> lowerDeviation(double x, double lower) {
    if (!positiveFinite(x) || !(lower > 0.0)) return std::nullopt;
    return 100.0 - 100.0 * (lower / x);  // the ratio first: 100·L overflows near the largest double
}

std::optional<double> higherDeviation(double x, double higher) {
    if (!positiveFinite(x) || !(higher > 0.0)) return std::nullopt;
    return 100.0 * (higher / x) - 100.0;
}

Neighbour neighbour(Component c, double x, const std::string& series) {
    Neighbour n;
    if (!positiveFinite(x)) return n;
    const auto found = NetworkFormulas::neighbours(c, x, series);
    n.lower = found.lower;
    n.higher = found.higher;
    n.lowerDeviation = lowerDeviation(x, n.lower);
    n.higherDeviation = higherDeviation(x, n.higher);
    return n;
}

std::string availability(double x, int count) {
    std::string list;
    if (!positiveFinite(x)) return list;
    for (int i = 0; i < count && i < static_cast<int>(kAllSeries.size()); ++i) {
        const char* s = kAllSeries[static_cast<size_t>(i)];
        if (!ClosestEValue::isValueAvailable(x, s)) continue;
        if (!list.empty()) list += ", ";
        list += s;
    }
    return list;
}

MissingPart findMissing(Component c, double part, double total, const std::string& series) {
    MissingPart r;
    // Two equal capacitors in parallel can only double, never stay equal;
    // a resistor or inductor of 0 in series leaves the total as it is.
    r.sum.buildable = c == Component::Capacitor ? total > part : total >= part;
    r.sum.value = total - part;
    r.reciprocal.buildable = part > total;
    r.reciprocal.value = 1.0 / (1.0 / total - 1.0 / part);
    if (r.sum.buildable) r.sum.neighbours = neighbour(c, r.sum.value, series);
    if (r.reciprocal.buildable) r.reciprocal.neighbours = neighbour(c, r.reciprocal.value, series);
    return r;
}

std::vector<Window> windows(double target) {
    if (!positiveFinite(target)) return {};
    const Window w{NumberFormatter::returnPowerOfTenForValue(target),
                   NumberFormatter::returnFormattedValueForValue(target)};
    // Ascending exponent, so a tie between the two windows is decided the
    // same way however the target was typed.
    if (nearMantissa(w.mantissa, 1.0)) return {{w.exponent - 1, w.mantissa * 10.0}, w};
    if (nearMantissa(w.mantissa, 10.0)) return {w, {w.exponent + 1, w.mantissa / 10.0}};
    return {w};
}

std::optional<Circuit> bestPair(Combination c, const std::string& series, double target) {
    const Tables t = tablesFor(c, series);
    if (t.values.empty()) return std::nullopt;
    std::optional<Circuit> best;
    for (const Window& w : windows(target)) {
        const int i = c == Combination::Sum ? NearestSearcher::nearestSeriesPairIndexOf(w.mantissa, series)
                                            : NearestSearcher::nearestParallelPairIndexOf(w.mantissa, series);
        const Circuit candidate = circuitAt(t, i, w, target);
        if (!best || std::fabs(candidate.value - target) < std::fabs(best->value - target)) best = candidate;
    }
    return best;
}

std::vector<Circuit> furtherPairs(Combination c, const std::string& series, double target, int candidates,
                                  int rows) {
    std::vector<Circuit> out;
    const Tables t = tablesFor(c, series);
    const auto ws = windows(target);
    if (t.values.empty() || ws.empty() || candidates <= 0 || rows <= 0) return out;

    // Each window's nearest entries, nearest first; then a merge of the
    // window heads by their distance from the target, the earlier window
    // first on a tie, so the first candidate is always bestPair's circuit.
    std::vector<std::vector<Circuit>> perWindow;
    for (const Window& w : ws) {
        std::vector<Circuit> list;
        for (int i : NearestSearcher::searchNearestValuesOf(w.mantissa, t.values, candidates))
            list.push_back(circuitAt(t, i, w, target));
        perWindow.push_back(std::move(list));
    }
    std::vector<size_t> head(perWindow.size(), 0);
    std::string lastText;
    for (int taken = 0; taken < candidates; ++taken) {
        int pick = -1;
        for (size_t k = 0; k < perWindow.size(); ++k) {
            if (head[k] >= perWindow[k].size()) continue;
            const Circuit& cand = perWindow[k][head[k]];
            if (pick < 0 || std::fabs(cand.value - target) <
                                std::fabs(perWindow[static_cast<size_t>(pick)][head[static_cast<size_t>(pick)]].value - target))
                pick = static_cast<int>(k);
        }
        if (pick < 0) break;
        const Circuit cand = perWindow[static_cast<size_t>(pick)][head[static_cast<size_t>(pick)]++];
        const std::string text = errorText(cand.error);
        if (text == lastText || static_cast<int>(out.size()) >= rows) continue;
        out.push_back(cand);
        lastText = text;
    }
    return out;
}

std::string errorText(double errorPercent) {
    const double e = std::fabs(errorPercent);
    if (std::isnan(e)) return {};
    if (std::isinf(e)) return "∞";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, e, std::chars_format::fixed, 2);
    return std::string(buf, res.ptr);
}

}  // namespace TargetSearch
