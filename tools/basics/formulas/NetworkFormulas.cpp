#include "tools/basics/formulas/NetworkFormulas.h"

#include <algorithm>

#include "core/values/ClosestEValue.h"

namespace NetworkFormulas {

double combine(Combination c, double a, double b) {
    if (c == Combination::Sum) return a + b;
    // lo / (1 + lo/hi) is 1/(1/a + 1/b) without its reciprocals, which
    // overflow for parts below 1e-308 and made two of them read 0.
    if (a > 0 && b > 0) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        return lo / (1 + lo / hi);
    }
    // 1/0 is infinite and 1/infinity is 0: an empty part shorts the pair.
    return 1.0 / (1.0 / a + 1.0 / b);
}

Totals totals(Combination c, double v1, double t1, double v2, double t2) {
    using Domain::finiteOrBeyond;
    return {finiteOrBeyond(combine(c, v1, v2)), finiteOrBeyond(combine(c, v1 * (1 - t1), v2 * (1 - t2))),
            finiteOrBeyond(combine(c, v1 * (1 + t1), v2 * (1 + t2)))};
}

Neighbours neighbours(Component c, double total, const std::string& series) {
    // Zero (two shorted parts) is no series value and has none beside it.
    if (!(total > 0)) return {0, 0};
    switch (c) {
        case Component::Resistor:
            return {ClosestEValue::closestLowerEValue(total, series), ClosestEValue::closestHigherEValue(total, series)};
        case Component::Capacitor:
            return {ClosestEValueCapacitor::closestLowerEValueCapacitor(total, series),
                    ClosestEValueCapacitor::closestHigherEValueCapacitor(total, series)};
        case Component::Inductor:
            return {ClosestEValueInductor::closestLowerEValueInductor(total, series),
                    ClosestEValueInductor::closestHigherEValueInductor(total, series)};
    }
    return {};
}

namespace {
const char* const kSeries[] = {"E6", "E12", "E24", "E48", "E96"};
}

const char* seriesForRow(int row) { return kSeries[std::clamp(row, 0, 4)]; }

int rowForSeries(const std::string& series) {
    for (int row = 0; row < 5; ++row)
        if (series == kSeries[row]) return row;
    return -1;
}

}  // namespace NetworkFormulas
