#include "tools/opamp/formulas/ComparatorFormulas.h"

#include <algorithm>
#include <cmath>

namespace ComparatorFormulas {

Configuration configurationOf(long long stored) {
    return stored == 0 ? Configuration::Inverting : Configuration::NonInverting;
}

double reference(double r1, double r2, double vPlus) { return vPlus * (r2 / (r2 + r1)); }

bool comparatorHigh(Configuration c, double vin, double vref) {
    // Written as the low conditions so that a NaN reference fails them.
    if (c == Configuration::Inverting) return !(vref < vin);
    return !(vref > vin);
}

float inputMaximum(double vPlus) {
    const float m = float(vPlus);
    return m > 0 ? m : 0.0f;  // NaN fails the test
}

float clampInput(float vin, double vPlus) {
    if (std::isnan(vin)) return 0.0f;
    return std::clamp(vin, 0.0f, inputMaximum(vPlus));
}

Thresholds nonInvertingThresholds(double r1, double r2, double r3, double r4, double vPlus) {
    const double vref = reference(r1, r2, vPlus);
    // ((R3 + R4)·VREF − R3·V+) / R4 with the ratio R3/R4 taken first, so
    // that a V+ near the largest double does not overflow on the way.
    const double k = r3 / r4;
    Thresholds t{vref + (vref - vPlus) * k, vref * (1 + k), false};
    if (t.high > vPlus) {
        t.high = vPlus;
        t.clamped = true;
    }
    if (t.low < 0) {
        t.low = 0;
        t.clamped = true;
    }
    return t;
}

Thresholds invertingThresholds(double r1, double r2, double r3, double vPlus) {
    const double r1r3 = 1 / (1 / r1 + 1 / r3);
    const double r2r3 = 1 / (1 / r3 + 1 / r2);
    // The dividers' ratios first: V+ times a resistance overflows where the threshold does not.
    return {vPlus * (r2r3 / (r1 + r2r3)), vPlus * (r2 / (r2 + r1r3)), false};
}

Decision nonInvertingStep(bool wasHigh, const Thresholds& t, double vin) {
    const double compared = wasHigh ? t.low : t.high;
    const bool high = !(compared > vin);
    return {high, compared, high ? t.low : t.high};
}

Decision invertingStep(bool wasHigh, const Thresholds& t, double vin) {
    const double compared = wasHigh ? t.high : t.low;
    const bool high = !(compared < vin);
    return {high, compared, high ? t.high : t.low};
}

float lineHeight(const GraphFrame& g, double v, double vPlus) {
    const float s = g.w / 500.0f;
    const float a = 55.0f * s, b = 7.0f * s;
    const float y = float((g.h - a) * (v / vPlus) + b);
    if (std::isnan(y)) return 0.0f;
    return std::clamp(y, 0.0f, std::max(g.h, 0.0f));
}

float lineY(const GraphFrame& g, double v, double vPlus) { return g.y + g.h - lineHeight(g, v, vPlus); }

}  // namespace ComparatorFormulas
