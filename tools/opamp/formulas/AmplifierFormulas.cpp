#include "tools/opamp/formulas/AmplifierFormulas.h"

#include <cmath>
#include <limits>

namespace AmplifierFormulas {

Span spanOf(std::initializer_list<double> corners) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (double v : corners) {
        if (std::isnan(v)) return {v, v};
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
    }
    return {lo, hi};
}

namespace {

// Each value's voltage bounds are its gain bounds times one input, which
// leaves no mixed corners to search. Gains and voltages alike are ordered by
// value, so a negative gain's Min. is the one of larger magnitude.
Result fromGains(double gain, double cornerA, double cornerB, double vin) {
    const Span g = spanOf({cornerA, cornerB});
    const Span v = spanOf({cornerA * vin, cornerB * vin});
    return {gain, g.min, g.max, gain * vin, v.min, v.max};
}

}  // namespace

Result inverting(double r1, double t1, double r2, double t2, double vin) {
    return fromGains(-r2 / r1, -r2 * (1 - t2) / (r1 * (1 + t1)), -r2 * (1 + t2) / (r1 * (1 - t1)), vin);
}

Result nonInverting(double r1, double t1, double r2, double t2, double vin) {
    return fromGains(r2 / r1 + 1, r2 * (1 - t2) / (r1 * (1 + t1)) + 1, r2 * (1 + t2) / (r1 * (1 - t1)) + 1, vin);
}

double gainDecibels(double gain) { return 20 * std::log10(gain); }

double differentialOutput(double r1a, double r2a, double r1b, double r2b, double vin1, double vin2) {
    // The non-inverting input sits at VIN2 through the divider R1b/R2b; the
    // inverting side amplifies that by 1 + R2a/R1a and subtracts R2a/R1a of VIN1.
    const double g = r2a / r1a;
    return vin2 * (r2b / (r1b + r2b)) * (1 + g) - vin1 * g;
}

Result differential(double r1, double t1, double r2, double t2, double vin1, double vin2) {
    const double beta = r2 / r1;
    Result r{beta, r2 * (1 - t2) / (r1 * (1 + t1)), r2 * (1 + t2) / (r1 * (1 - t1)), beta * (vin2 - vin1), 0, 0};
    // The output is monotonic in every resistor, so its extremes lie on the
    // sixteen corners of the tolerance box.
    const double r1s[2] = {r1 * (1 - t1), r1 * (1 + t1)}, r2s[2] = {r2 * (1 - t2), r2 * (1 + t2)};
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (int i = 0; i < 16; ++i) {
        const double v = differentialOutput(r1s[i & 1], r2s[(i >> 1) & 1], r1s[(i >> 2) & 1], r2s[(i >> 3) & 1],
                                            vin1, vin2);
        if (std::isnan(v)) {
            lo = hi = v;
            break;
        }
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
    }
    const Span s = spanOf({lo, hi});
    r.voutMin = s.min;
    r.voutMax = s.max;
    return r;
}

SummingResult summing(double r1, double t1, double r2, double t2, double r3, double t3, double v1, double v2) {
    const double r1lo = r1 - r1 * t1, r1hi = r1 + r1 * t1;
    const double r2lo = r2 - r2 * t2, r2hi = r2 + r2 * t2;
    const double r3lo = r3 - r3 * t3, r3hi = r3 + r3 * t3;
    SummingResult s;
    s.beta1 = -r3 / r1;
    const Span b1 = spanOf({-r3lo / r1hi, -r3hi / r1lo});
    s.beta1Min = b1.min;
    s.beta1Max = b1.max;
    s.beta2 = -r3 / r2;
    const Span b2 = spanOf({-r3lo / r2hi, -r3hi / r2lo});
    s.beta2Min = b2.min;
    s.beta2Max = b2.max;
    s.vout = -r3 * (v1 / r1 + v2 / r2);
    // Inputs of opposite sign pull the corners apart unevenly: search all eight.
    auto out = [&](double a, double b, double f) { return -f * (v1 / a + v2 / b); };
    const Span v = spanOf({out(r1lo, r2lo, r3lo), out(r1lo, r2lo, r3hi), out(r1lo, r2hi, r3lo), out(r1lo, r2hi, r3hi),
                           out(r1hi, r2lo, r3lo), out(r1hi, r2lo, r3hi), out(r1hi, r2hi, r3lo), out(r1hi, r2hi, r3hi)});
    s.voutMin = v.min;
    s.voutMax = v.max;
    return s;
}

}  // namespace AmplifierFormulas
