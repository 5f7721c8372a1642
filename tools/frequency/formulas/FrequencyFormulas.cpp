#include "tools/frequency/formulas/FrequencyFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <numeric>

#include "core/values/ClosestEValue.h"
#include "core/values/NearestSearcher.h"

namespace FrequencyFormulas {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
double finite(double v) { return std::isfinite(v) ? v : kNaN; }
// A quantity that only exists when positive (a period, a length).
double positive(double v) { return std::isfinite(v) && v > 0 ? v : kNaN; }

// A series' parallel combinations by value (ties by index), sorted once: the
// search below reads a few of them, not all (E96 has 82 944) on every key.
const std::vector<int>& byValue(size_t series, const std::vector<double>& values) {
    static std::array<std::vector<int>, kCrystalSeries.size()> orders;
    static std::array<std::once_flag, kCrystalSeries.size()> made;
    std::call_once(made[series], [&] {
        std::vector<int>& order = orders[series];
        order.resize(values.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
    });
    return orders[series];
}

// The `wanted` values nearest x, as NearestSearcher::searchNearestValuesOf
// orders them (distance, then index). From where x would stand in the sorted
// order the distances grow both ways, so the nearest are taken from the two
// sides in turn, with every tie of the last one, and then put in that order.
std::vector<int> nearestOf(double x, size_t series, const std::vector<double>& values, size_t wanted) {
    if (!std::isfinite(x)) return NearestSearcher::searchNearestValuesOf(x, values, int(wanted));
    const std::vector<int>& order = byValue(series, values);
    const auto at = [&](size_t j) { return values[size_t(order[j])]; };
    size_t right = size_t(std::partition_point(order.begin(), order.end(), [&](int i) { return values[size_t(i)] < x; }) -
                          order.begin());
    size_t left = right;  // order[left - 1] is the next on the left
    std::vector<std::pair<double, int>> taken;
    double last = 0;
    while (left > 0 || right < order.size()) {
        const double dl = left > 0 ? std::fabs(at(left - 1) - x) : std::numeric_limits<double>::infinity();
        const double dr = right < order.size() ? std::fabs(at(right) - x) : std::numeric_limits<double>::infinity();
        const double d = std::min(dl, dr);
        if (taken.size() >= wanted && d > last) break;
        taken.emplace_back(d, dl <= dr ? order[--left] : order[right++]);
        last = d;
    }
    std::sort(taken.begin(), taken.end());
    std::vector<int> out;
    for (size_t i = 0; i < std::min(wanted, taken.size()); ++i) out.push_back(taken[i].second);
    return out;
}
}  // namespace

CutOff cutOff(double r, double c) {
    if (!(r >= 0) || !(c >= 0)) return {kNaN, kNaN};
    // No resistance or no capacitance: nothing to charge, τ = 0, and no cut-off.
    if (r == 0 || c == 0) return {kNaN, 0.0};
    return {positive(1.0 / ((r * kTwoPi) * c)), positive(r * c)};
}

std::optional<double> mediumVelocity(int index) {
    static constexpr double speeds[] = {343.0, 1497.0, 299792458.0};
    if (index < 0 || index > 2) return std::nullopt;
    return speeds[index];
}

Wavelength wavelength(double velocity, double f, double lambda, double epsF, double epsL) {
    const double l = positive(velocity / (f * std::sqrt(epsF)));
    const double fr = positive(velocity / (lambda * std::sqrt(epsL)));
    const auto ofF = [&](double v) { return Checked(v).unless(epsF < 1, Domain::kPermittivityBelowOne); };
    return {ofF(l), Checked(fr).unless(epsL < 1, Domain::kPermittivityBelowOne),
            ofF((l * 3) * 0.25), ofF((l * 5) * 0.125), ofF(l * 0.5), ofF(l * 0.25)};
}

Ppm ppm(double f, double p, double f0, double fx) {
    Ppm r{};
    r.deltaF = finite(f * p / 1e6);
    r.fMin = finite(f - r.deltaF);
    r.fMax = finite(f + r.deltaF);
    // Periods of a range that reaches zero or below do not exist.
    r.t1 = r.fMin > 0 ? positive(1.0 / r.fMin - 1.0 / r.fMax) : kNaN;
    if (p == 0 && f > 0) r.t1 = 0;
    const double diff = fx < f0 ? f0 - fx : fx - f0;
    r.ppm = f0 > 0 ? finite(diff * 1e6 / f0) : kNaN;
    r.deltaX = finite(f0 * r.ppm / 1e6);
    // f0 − Δx must stay above zero: fx strictly between 0 and 2·f0.
    if (f0 > 0 && diff < f0) {
        r.t2 = diff == 0 ? 0.0 : finite(1.0 / (f0 - r.deltaX) - 1.0 / (f0 + r.deltaX));
        if (r.t2 < 0) r.t2 = kNaN;
    } else {
        r.t2 = kNaN;
    }
    return r;
}

FrequencyTime frequencyTime(double f, double n, double t) {
    const double period = f > 0 ? positive(1.0 / f) : kNaN;
    return {period, n >= 0 ? finite(period * n) : kNaN, t > 0 ? positive(1.0 / t) : kNaN};
}

Centre centre(double f1, double f2, double f0, double b) {
    Centre c{};
    c.centre = f1 >= 0 && f2 >= 0 ? finite(std::sqrt(f1 * f2)) : kNaN;
    c.cornersSwapped = f1 > f2;
    c.bandwidth = c.cornersSwapped ? kNaN : finite(f2 - f1);
    c.q1 = c.bandwidth > 0 ? finite(c.centre / c.bandwidth) : kNaN;
    c.q2 = b > 0 ? finite(f0 / b) : kNaN;
    // The two frequencies with geometric mean f0 and difference B exist for
    // every positive pair; the lower one from f0²/upper keeps its digits
    // when B is far larger than f0.
    c.bandInvalid = !(f0 > 0 && b > 0 && std::isfinite(f0) && std::isfinite(b));
    if (c.bandInvalid) {
        c.lower = c.upper = kNaN;
    } else {
        const double r = std::hypot(f0, b / 2);
        c.upper = finite(r + b / 2);
        c.lower = finite(f0 * (f0 / c.upper));
    }
    return c;
}

int crystalSeriesIndex(long long stored) { return stored >= 0 && stored < 5 ? int(stored) : 0; }

Crystal crystal(double cl, double cstray, int seriesIndex) {
    Crystal r;
    if (cl < cstray) r.message = CrystalMessage::StrayAboveLoad;
    else if (cl > 1e-10 && cl > cstray) r.message = CrystalMessage::LoadHigh;
    else if (cl > cstray && cstray > 5e-12) r.message = CrystalMessage::StrayHigh;
    r.symmetric = finite(2 * cl - 2 * cstray);
    const double target = cl - cstray;
    if (!(cl > cstray) || !std::isfinite(target) || !std::isfinite(r.symmetric)) {
        if (!std::isfinite(r.symmetric)) r.lower = r.higher = kNaN;
        return r;
    }
    r.searched = true;
    const size_t seriesAt = size_t(crystalSeriesIndex(seriesIndex));
    const std::string series = kCrystalSeries[seriesAt];
    r.lower = ClosestEValueCapacitor::closestLowerEValueCapacitor(r.symmetric, series);
    r.higher = ClosestEValueCapacitor::closestHigherEValueCapacitor(r.symmetric, series);

    const int p = NumberFormatter::returnPowerOfTenForValue(target);
    const double m = NumberFormatter::returnFormattedValueForValue(target);
    const auto& pairs = NearestSearcher::getResistorMatrixForParallelCalculationOf(series);
    const auto& combos = NearestSearcher::getParallelResistorMatrixFor(series);
    const double scale = std::pow(10.0, p);
    // The nearest candidate whose larger part is under three times the
    // smaller; mirrored pairs tie, and the larger value is C1.
    for (int i : nearestOf(m, seriesAt, combos, 10)) {
        const double a = pairs[size_t(i)][0] * scale, b = pairs[size_t(i)][1] * scale;
        if (std::fabs(a - b) < 2 * std::min(a, b)) {
            r.c1 = std::max(a, b);
            r.c2 = std::min(a, b);
            break;
        }
    }
    return r;
}

namespace Strobe {
bool inRange(double on, double off) {
    return on >= kShortest && on <= kLongest && off >= kShortest && off <= kLongest;
}
double frequency(double on, double off) {
    const double sum = on + off;
    return sum > 0 && std::isfinite(sum) ? 1.0 / sum : kNaN;
}
double dutyCycle(double on, double off) {
    const double sum = on + off;
    return sum > 0 && std::isfinite(sum) ? finite(on / sum) : kNaN;
}
double pwmParameter(double duty) {
    if (!std::isfinite(duty)) return -1.0;
    return 2 * std::clamp(duty, 0.0, 1.0) - 1;
}
double onInterval(double on) { return on - kOnShortening; }
double offInterval(double off) { return off - kOffShortening; }
}  // namespace Strobe

}  // namespace FrequencyFormulas
