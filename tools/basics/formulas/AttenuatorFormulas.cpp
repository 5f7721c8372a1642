#include "tools/basics/formulas/AttenuatorFormulas.h"

#include <algorithm>
#include <cmath>

namespace AttenuatorFormulas {

namespace {

constexpr std::array<double, 3> kNone{NAN, NAN, NAN};

// The voltage ratio K of a loss, and the least K between two impedances.
double ratio(double lossDb) { return std::pow(10.0, lossDb / 20.0); }

double minimumRatio(double zin, double zout) {
    const double r = std::sqrt(std::max(zin, zout) / std::min(zin, zout));
    return r + std::sqrt(r * r - 1.0);
}

double parallel(double a, double b) { return a * b / (a + b); }

}  // namespace

double minimumLossDb(double zin, double zout) { return 20.0 * std::log10(minimumRatio(zin, zout)); }

PadDesign design(Pad pad, double zin, double zout, double lossDb) {
    PadDesign d;
    d.r = kNone;
    if (!(zin > 0) || !(zout > 0) || std::isinf(zin) || std::isinf(zout)) {
        d.status = Design::ImpedanceNotPositive;
        return d;
    }
    d.minimumLossDb = minimumLossDb(zin, zout);
    const double k = ratio(lossDb);
    if (!(k > minimumRatio(zin, zout))) {
        d.status = Design::LossTooLow;
        return d;
    }
    const double k2p = k * k + 1.0;
    const double k2m = k * k - 1.0;
    if (pad == Pad::T) {
        const double m = (k + k) * std::sqrt(zin * zout);
        d.r = {(k2p * zin - m) / k2m, m / k2m, (k2p * zout - m) / k2m};
    } else {
        const double si = std::sqrt(zin);
        const double so = std::sqrt(zout);
        d.r = {zin * k2m * so / (k2p * so - 2.0 * k * si), k2m * std::sqrt(zin * zout) / (2.0 * k),
               zout * k2m * si / (k2p * si - 2.0 * k * so)};
    }
    return d;
}

PadDesign symmetric(Pad pad, double z0, double lossDb) {
    PadDesign d = design(pad, z0, z0, lossDb);
    if (d.status != Design::Ok) return d;
    // The closed forms of the equal-impedance case, free of the cancellation
    // in (K^2 + 1) Z - 2 K Z.
    const double k = ratio(lossDb);
    const double k2 = std::pow(10.0, lossDb / 10.0);
    if (pad == Pad::T) {
        const double series = z0 * ((k - 1.0) / (k + 1.0));
        d.r = {series, (z0 + z0) * (k / (k2 - 1.0)), series};
    } else {
        const double shunt = z0 * ((k + 1.0) / (k - 1.0));
        d.r = {shunt, (z0 * 0.5) * ((k2 - 1.0) / k), shunt};
    }
    return d;
}

Analysis analyse(Pad pad, double r1, double r2, double z0) {
    const int zeros = (r1 == 0) + (r2 == 0) + (z0 == 0);
    if (!(z0 > 0) || zeros >= 2) return {NAN, NAN, NAN};
    // With a source of z0 and 2 sqrt(z0) volts the available power is 1 W,
    // so the load's power in watts gives the loss directly.
    const double vs = 2.0 * std::sqrt(z0);
    double zin = 0;
    double vout = 0;
    if (pad == Pad::T) {
        const double s = r1 + z0;          // one series arm and the load
        const double shunt = parallel(r2, s);
        zin = r1 + shunt;
        vout = vs * shunt / (z0 + zin) * (z0 / s);
    } else {
        const double rp = parallel(r1, z0);  // output shunt and the load
        const double rs = rp + r2;
        zin = parallel(r1, rs);
        vout = vs * zin / (z0 + zin) * (rp / rs);
    }
    const double gamma = std::fabs((zin - z0) / (zin + z0));
    return {-20.0 * std::log10(gamma), -10.0 * std::log10(vout * vout / z0), zin};
}

}  // namespace AttenuatorFormulas
