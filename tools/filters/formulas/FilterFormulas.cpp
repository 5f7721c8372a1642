#include "tools/filters/formulas/FilterFormulas.h"

#include <cmath>
#include <numbers>

namespace FilterFormulas {

namespace {
constexpr double kSqrt2 = std::numbers::sqrt2;

FirstOrder firstOrder(double fc, double gain) { return {fc, gain, gain / kSqrt2}; }

// With τL = 1/(2π·lower) and τH = 1/(2π·upper) the magnitude of a high-pass
// and a low-pass section in cascade peaks at the band centre with
// τL / (τL + τH) and is τL / (√2 · √(τL² + τH²)) at either corner.
// `scale` is the stage gain times τL, kept together so a zero R1 (τL = 0
// and gain -∞) still gives the finite -C1/C2 of the inverting circuit.
BandPass bandPass(double lower, double upper, double scaledTauL, double tauL, double tauH) {
    return {lower, upper, scaledTauL / (tauL + tauH), scaledTauL / (kSqrt2 * std::hypot(tauL, tauH)),
            lower > upper};
}
}  // namespace

double cornerFrequency(double r, double c) { return 1.0 / (2.0 * std::numbers::pi * r * c); }

FirstOrder invertingLowPass(double r1, double c, double r2) { return firstOrder(cornerFrequency(r2, c), -r2 / r1); }

FirstOrder invertingHighPass(double r1, double c, double r2) { return firstOrder(cornerFrequency(r1, c), -r2 / r1); }

FirstOrder nonInverting(double r1, double c, double r2, double r3) {
    return firstOrder(cornerFrequency(r1, c), 1.0 + r3 / r2);
}

BandPass invertingBandPass(double r1, double c1, double r2, double c2) {
    // -R2/R1 · R1C1 = -R2·C1.
    return bandPass(cornerFrequency(r1, c1), cornerFrequency(r2, c2), -r2 * c1, r1 * c1, r2 * c2);
}

BandPass nonInvertingBandPass(double r1, double c1, double r2, double c2, double r3, double r4) {
    const double a = 1.0 + r4 / r3;
    const double tauL = r2 * c2;
    return bandPass(cornerFrequency(r2, c2), cornerFrequency(r1, c1), a * tauL, tauL, r1 * c1);
}

}  // namespace FilterFormulas
