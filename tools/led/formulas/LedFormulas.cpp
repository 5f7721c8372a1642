#include "tools/led/formulas/LedFormulas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/values/ClosestEValue.h"
#include "core/values/Units.h"

namespace LedFormulas {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
double tolerance(double vin) { return kHeadroomTolerance * std::abs(vin); }
}  // namespace

std::string seriesName(long long segment) {
    switch (segment) {
    case 0: return "E6";
    case 1: return "E12";
    case 2: return "E24";
    default: return "";
    }
}

double headroom(double vin, double vf, int n) {
    const double h = std::fma(-vf, double(n), vin);
    return std::abs(h) <= tolerance(vin) ? 0.0 : h;
}

bool exceeds(double vin, double vf, int n) { return double(n) * vf - vin > tolerance(vin); }

SeriesResistor seriesResistor(double vin, double vf, double iF, int n, const std::string& series) {
    SeriesResistor s;
    if (exceeds(vin, vf, n)) {
        s.warning = true;
        s.r = s.re = s.ia = s.pr = s.pled = s.pt = kNaN;
        return s;
    }
    const double h = headroom(vin, vf, n);
    // Nothing to divide by (no resistor sets a current of 0), or a voltage
    // without a value: no resistor, and nothing worked out from one.
    if (!(iF > 0) || std::isnan(h) || std::isnan(vf)) {
        s.r = s.re = s.ia = s.pr = s.pled = s.pt = kNaN;
        return s;
    }
    s.r = h / iF;
    if (series.empty()) return s;  // no series: the rest stays 0
    s.re = ClosestEValue::closestHigherEValue(s.r, series);
    if (!(s.re > 0)) {
        // Above the series' largest value: no resistor of it to work with.
        s.re = s.ia = s.pr = s.pled = s.pt = kNaN;
        return s;
    }
    s.ia = h / s.re;
    s.pr = s.ia * h;
    s.pled = s.ia * vf;
    s.pt = double(n) * s.pled + s.pr;
    return s;
}

std::string seriesValueText(double ohms) {
    if (!std::isfinite(ohms)) return "";
    const double v = Quantities::autoValue(Quantity::Resistance, ohms);
    if (std::abs(v) < 1e-3) return "0";
    // As "%.3g" prints it, without the printf machinery on every key.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 3).ptr;
    return std::string(buf, end);
}

double constantCurrent(double rset, bool closed) {
    if (!closed) return 0;
    return rset > 0 ? 0.7 / rset : kNaN;
}

double clampPwmSetting(double s) { return std::isnan(s) ? 0.0 : std::clamp(s, -1.0, 1.0); }

Pwm pwm(double s, double rset) {
    Pwm p;
    p.s = clampPwmSetting(s);
    p.d = (p.s + 1) * 0.5;
    p.vfb = p.d * 0.2;
    if (rset > 0) {
        p.i = p.vfb / rset;
        p.warning = p.i > 1.2;
    } else {
        // No resistor: no current can be computed, and any duty above 0 is too much.
        p.i = p.d > 0 ? kNaN : 0;
        p.warning = p.d > 0;
    }
    return p;
}

int clampLedCount(long long n) { return int(std::clamp<long long>(n, 0, kMaxLeds)); }

Plan plan(double vin, double vf, long long count) {
    if (!(vin > 0) || exceeds(vin, vf, 1)) return {-1, -1, -1};
    const int n = clampLedCount(count);
    if (n <= 0) return {0, 1, 0};
    int k = 0;
    for (int i = 1; i <= n; ++i)
        if (!exceeds(vin, vf, i)) ++k;
    return {k, n / k, n % k};
}

Strings strings(double vin, double vf, double iF, long long n, const std::string& series) {
    Strings s;
    s.plan = plan(vin, vf, n);
    if (!s.plan.valid()) return s;
    const auto [k, S, r] = s.plan;
    s.pLed = vf * iF;
    if (!(iF > 0)) {
        s.rFull = s.rLast = s.pTotal = kNaN;
        return s;
    }
    s.rFull = headroom(vin, vf, k) / iF;
    s.rLast = headroom(vin, vf, r) / iF;
    if (!series.empty()) {
        // No resistor needed is no series value (the list's smallest, 1e-20 Ω, is none to fit).
        s.eFull = s.rFull > 0 ? ClosestEValue::closestHigherEValue(s.rFull, series) : kNaN;
        s.eLast = s.rLast > 0 ? ClosestEValue::closestHigherEValue(s.rLast, series) : kNaN;
    }
    s.pTotal = S * (k * s.pLed + s.rFull * iF * iF);
    if (r >= 1) s.pTotal += r * s.pLed + s.rLast * iF * iF;
    return s;
}

}  // namespace LedFormulas
