#include "tools/filters/formulas/FilterFormulas.h"

#include <cmath>
#include <numbers>

namespace FilterFormulas {

namespace {
constexpr double kSqrt2 = std::numbers::sqrt2;

FirstOrder firstOrder(double fc, double gain) { return {fc, gain, gain / kSqrt2}; }

// The whole circuit's transfer function k·s / (1 + b·s + τL·τH·s²), with
// τL = 1/(2π·lower), τH = 1/(2π·upper) and b = τL + τH + coupling (the
// coupling term is where one R-C section loads the other). Its magnitude
// peaks at the band centre 1/√(τL·τH) with k / b and is k / √((τL - τH)² + b²)
// at either corner, which lie geometrically symmetric about the centre.
// k is kept as one product so a zero R1 of the inverting circuit (τL = 0 and
// gain -∞) still gives the finite -C1/C2.
BandPass bandPass(double lower, double upper, double k, double tauL, double tauH, double coupling) {
    const double b = tauL + tauH + coupling;
    return {lower, upper, k / b, k / std::hypot(tauL - tauH, b), lower > upper};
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
    // The virtual ground keeps the sections apart: no coupling term.
    return bandPass(cornerFrequency(r1, c1), cornerFrequency(r2, c2), -r2 * c1, r1 * c1, r2 * c2, 0);
}

BandPass nonInvertingBandPass(double r1, double c1, double r2, double c2, double r3, double r4) {
    // A·sR2C2 / ((1 + sR1C1)(1 + sR2C2) + sR2C1): R2 to ground also carries
    // the current of the R1-C1 section.
    const double a = 1.0 + r4 / r3;
    const double tauL = r2 * c2;
    return bandPass(cornerFrequency(r2, c2), cornerFrequency(r1, c1), a * tauL, tauL, r1 * c1, r2 * c1);
}

}  // namespace FilterFormulas
