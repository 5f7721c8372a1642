#include "tools/rectifiers/formulas/RectifierFormulas.h"

#include <numbers>

namespace RectifierFormulas {

namespace {
// V² / R rather than R · I²: a short (R = 0) dissipates without bound, not 0 · ∞.
// Only a short gives "∞"; any other infinity is beyond doubles.
Checked powerOf(double v, double r) { return Domain::finiteOrBeyond(v * (v / r), r == 0); }
Checked currentOf(double v, double r) { return Domain::finiteOrBeyond(v / r, r == 0); }
}  // namespace

Plain halfWave(double vin, double vf, double r) {
    const double peak = vin - vf;
    if (peak < 0) {
        const Checked none = Checked::none(kBelowDiodeDrop);
        return {none, none, none, none, none};
    }
    const double vdc = peak / std::numbers::pi;
    return {peak, vdc, 1.21 * vdc, currentOf(vdc, r), powerOf(vdc, r)};
}

Smoothed smoothed(Kind kind, double vin, double vf, double r, double c, double f) {
    double peak = 0, vdcNoC = 0, recharges = 2;
    switch (kind) {
    case Kind::HalfWave:
        peak = vin - vf;
        vdcNoC = peak / std::numbers::pi;
        recharges = 1;
        break;
    case Kind::Bridge:
        peak = vin - 2 * vf;  // two diodes in the current path
        vdcNoC = peak * (2 / std::numbers::pi);  // 2·peak overflows where the mean does not
        break;
    case Kind::CentreTap:
        peak = vin * 0.5 - vf;  // each half of the winding gives half
        vdcNoC = peak * (2 / std::numbers::pi);
        break;
    }
    if (peak < 0) {
        const Checked none = Checked::none(kBelowDiodeDrop);
        return {none, none, none, none, none, none};
    }
    const double current = peak / r;
    const double vpp = current / (recharges * f * c);
    // No capacitor or no frequency: the ripple formula gives ∞, beyond the peak.
    const bool tooSmall = vpp > peak;
    return {peak,
            vdcNoC,
            Checked(vpp).unless(tooSmall, kRippleAbovePeak),
            Checked(peak - 0.5 * vpp).unless(tooSmall, kRippleAbovePeak),
            currentOf(peak, r),
            powerOf(peak, r)};
}

}  // namespace RectifierFormulas
