#include "core/values/ClosestEValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/values/ESeriesTables.h"

using ESeriesTables::sameValue;

namespace {

std::vector<double> buildList(int index) {
    const auto decade = ESeriesTables::table(index);
    std::vector<double> list;
    list.reserve(40 * decade.size() + 1);
    for (int k = -20; k <= 20; ++k) {
        const double scale = ESeriesTables::pow10(k);
        for (double v : decade) {
            const double p = scale * v;
            if (p >= 1e-20 && p <= 1e20) list.push_back(p);
        }
    }
    std::sort(list.begin(), list.end());
    return list;
}

// Built once per series; the values and their order never change.
const std::vector<double>* seriesList(const std::string& name) {
    switch (ESeriesTables::seriesIndex(name)) {
    case 0: { static const auto l = buildList(0); return &l; }
    case 1: { static const auto l = buildList(1); return &l; }
    case 2: { static const auto l = buildList(2); return &l; }
    case 3: { static const auto l = buildList(3); return &l; }
    case 4: { static const auto l = buildList(4); return &l; }
    default: return nullptr;
    }
}

enum class Step { Lower, Higher };

// Above the list the series goes on in every decade up to the largest
// double: the neighbour of x among the decade table scaled to x's decade and
// the two beside it (0 when it would be infinite).
double decadeNeighbour(std::span<const double> decade, double x, Step step) {
    const int k = int(std::floor(std::log10(x)));
    double best = 0.0;
    for (int d = k - 1; d <= k + 1; ++d) {
        const double scale = ESeriesTables::pow10(d);
        for (double v : decade) {
            const double p = scale * v;
            if (!std::isfinite(p) || sameValue(p, x)) continue;
            if (step == Step::Higher ? p > x && (best == 0.0 || p < best) : p < x && p > best) best = p;
        }
    }
    return best;
}

bool decadeHolds(std::span<const double> decade, double x) {
    const int k = int(std::floor(std::log10(x)));
    for (int d = k - 1; d <= k + 1; ++d)
        for (double v : decade)
            if (sameValue(ESeriesTables::pow10(d) * v, x)) return true;
    return false;
}

bool beyondList(const std::vector<double>& list, double x) {
    return std::isfinite(x) && (x > list.back() || sameValue(x, list.back()));
}

// Neighbour of x in an ascending list whose steps are far wider than the
// tolerance, so at most one entry can be x itself.
double neighbour(const std::vector<double>& list, std::span<const double> decade, double x, Step step) {
    if (std::isnan(x) || x == std::numeric_limits<double>::infinity()) return 0.0;
    if (beyondList(list, x) && (step == Step::Higher || !sameValue(x, list.back())))
        return decadeNeighbour(decade, x, step);
    if (step == Step::Higher) {
        auto it = std::upper_bound(list.begin(), list.end(), x);
        if (it != list.end() && sameValue(*it, x)) ++it;
        return it == list.end() ? 0.0 : *it;
    }
    auto it = std::lower_bound(list.begin(), list.end(), x);  // first >= x
    if (it == list.begin()) return 0.0;
    --it;  // largest < x
    if (sameValue(*it, x)) {
        if (it == list.begin()) return 0.0;
        --it;
    }
    return *it;
}

// The window of the component wrappers: scale by 1000 per step, one step
// after the other, until the value exceeds the window's lower bound. A bound
// is matched up to rounding, so 1 µF reached as 1e-9 x 1000 takes the same
// window (and gives the same doubles) as 1e-6 typed.
double windowSearch(double x, const std::string& series, Step step) {
    if (std::isnan(x)) return 0.0;
    auto above = [x](double bound) { return x > bound && !sameValue(x, bound); };
    double searched = x;
    double back = 1.0;
    if (above(1.0)) {
        // searched as it is
    } else if (above(1e-3)) {
        searched = x * 1000.0;
        back = 0.001;
    } else if (above(1e-6)) {
        searched = x * 1000.0 * 1000.0;
        back = 1e-6;
    } else if (above(1e-9)) {
        searched = x * 1000.0 * 1000.0 * 1000.0;
        back = 1e-9;
    } else {
        searched = x * 1000.0 * 1000.0 * 1000.0 * 1000.0;
        back = 1e-12;
    }
    const double found = step == Step::Lower ? ClosestEValue::closestLowerEValue(searched, series)
                                             : ClosestEValue::closestHigherEValue(searched, series);
    return found * back;
}

std::span<const double> decadeTable(const std::string& name) {
    return ESeriesTables::table(ESeriesTables::seriesIndex(name));
}

}  // namespace

std::optional<std::vector<double>> ClosestEValue::allValuesForSeries(const std::string& series) {
    if (const auto* list = seriesList(series)) return *list;
    return std::nullopt;
}

double ClosestEValue::closestHigherEValue(double x, const std::string& ESeries) {
    const auto* list = seriesList(ESeries);
    return list ? neighbour(*list, decadeTable(ESeries), x, Step::Higher) : 0.0;
}

double ClosestEValue::closestLowerEValue(double x, const std::string& ESeries) {
    const auto* list = seriesList(ESeries);
    return list ? neighbour(*list, decadeTable(ESeries), x, Step::Lower) : 0.0;
}

bool ClosestEValue::isValueAvailable(double x, const std::string& inESeries) {
    const auto* list = seriesList(inESeries);
    if (!list || std::isnan(x)) return false;
    if (beyondList(*list, x)) return decadeHolds(decadeTable(inESeries), x);
    auto it = std::lower_bound(list->begin(), list->end(), x);
    if (it != list->end() && sameValue(*it, x)) return true;
    return it != list->begin() && sameValue(*(it - 1), x);
}

double ClosestEValueCapacitor::closestLowerEValueCapacitor(double x, const std::string& ESeries) {
    return windowSearch(x, ESeries, Step::Lower);
}

double ClosestEValueCapacitor::closestHigherEValueCapacitor(double x, const std::string& ESeries) {
    return windowSearch(x, ESeries, Step::Higher);
}

double ClosestEValueInductor::closestLowerEValueInductor(double x, const std::string& ESeries) {
    return windowSearch(x, ESeries, Step::Lower);
}

double ClosestEValueInductor::closestHigherEValueInductor(double x, const std::string& ESeries) {
    return windowSearch(x, ESeries, Step::Higher);
}
