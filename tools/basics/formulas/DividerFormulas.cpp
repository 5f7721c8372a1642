#include "tools/basics/formulas/DividerFormulas.h"

#include <cmath>
#include <limits>

#include "core/values/Units.h"
#include "tools/basics/formulas/NetworkFormulas.h"

namespace DividerFormulas {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double parallel(double a, double b) { return NetworkFormulas::combine(NetworkFormulas::Combination::Reciprocal, a, b); }

bool positiveFinite(double x) { return x > 0.0 && std::isfinite(x); }

}  // namespace

Divider divider(double r1, double t1, double r2, double t2, double vin) {
    Divider d;
    d.vout = vin * r2 / (r2 + r1);
    // Vin over the whole chain: with R1 = 0 the current is still Vin/R2,
    // where (Vin - Vout)/R1 would be 0/0.
    d.current = vin / (r1 + r2);
    d.db = 20.0 * std::log10(d.vout / vin);
    d.vmin = vin * r2 * (1 - t2) / (r1 * (1 + t1) + r2 * (1 - t2));
    d.vmax = vin * r2 * (1 + t2) / (r1 * (1 - t1) + r2 * (1 + t2));
    d.p1 = r1 * d.current * d.current;
    d.p2 = r2 * d.current * d.current;
    d.ptot = d.p1 + d.p2;
    return d;
}

std::optional<double> resistorForLevel(double vref, double db, double vin, double r1, double r2, bool changeR2) {
    const double vt = vref * std::pow(10.0, db / 20.0);
    const double r = changeR2 ? vt * r1 / (vin - vt) : r2 * (vin - vt) / vt;
    // An unbounded resistance (reference 0 V, or a target equal to Vin) is
    // as far out of range as a negative one.
    if (!positiveFinite(r)) return std::nullopt;
    return r;
}

std::optional<double> levelAgainstReference(double v, double reference, double vin) {
    if (!positiveFinite(v) || !positiveFinite(reference) || !positiveFinite(vin)) return std::nullopt;
    return 20.0 * std::log10(v / vin) - 20.0 * std::log10(reference / vin);
}

Solved solve(int mode, double r1, double r2, double vin, double vout) {
    Solved s;
    double ratio = 0;
    switch (mode) {
        case static_cast<int>(Solve::Vout):
            s.solved = vin * r2 / (r2 + r1);
            s.current = vin / (r1 + r2);
            ratio = s.solved / vin;
            break;
        case static_cast<int>(Solve::Vin):
            s.solved = vout * (r1 + r2) / r2;
            s.current = vout / r2;
            ratio = vout / s.solved;
            break;
        case static_cast<int>(Solve::R2):
            // A divider cannot lift its output to Vin or above, nor below 0.
            s.valid = vout < vin && vout >= 0;
            s.solved = r1 * vout / (vin - vout);
            r2 = s.solved;
            s.current = (vin - vout) / r1;
            ratio = vout / vin;
            break;
        case static_cast<int>(Solve::R1):
            s.valid = vout < vin && vout > 0;
            s.solved = r2 * (vin - vout) / vout;
            r1 = s.solved;
            s.current = (vin - vout) / r1;
            ratio = vout / vin;
            break;
        default:
            s.known = false;
            return s;
    }
    if (!s.valid) {
        s.solved = s.current = s.p1 = s.p2 = s.ptot = s.db = kNaN;
        return s;
    }
    s.p1 = r1 * s.current * s.current;
    s.p2 = r2 * s.current * s.current;
    s.ptot = s.p1 + s.p2;
    s.db = 20.0 * std::log10(ratio);
    return s;
}

Loaded loaded(double r1, double t1, double r2, double t2, double vin, double rl, double tl) {
    Loaded l;
    const double rp = parallel(r2, rl);
    l.vout = vin * rp / (rp + r1);
    l.i1 = vin / (rp + r1);
    // The source current shared by R2 and RL: defined also when one of them
    // shorts the output, where Vout/R2 would be 0/0.
    l.i2 = l.i1 * rl / (r2 + rl);
    l.iL = l.i1 * r2 / (r2 + rl);
    l.db = 20.0 * std::log10(l.vout / vin);
    l.p1 = r1 * l.i1 * l.i1;
    l.p2 = r2 * l.i2 * l.i2;
    l.pL = rl * l.iL * l.iL;
    l.ptot = l.pL + (l.p2 + l.p1);
    // Lowest output: R1 high, R2 and RL low; highest: the opposite ends.
    const double rpLow = parallel(r2 * (1 - t2), rl * (1 - tl));
    const double rpHigh = parallel(r2 * (1 + t2), rl * (1 + tl));
    l.vmin = vin * rpLow / (r1 * (1 + t1) + rpLow);
    l.vmax = vin * rpHigh / (r1 * (1 - t1) + rpHigh);
    return l;
}

CurrentDivider currentDivider(double r1, double t1, double r2, double t2, double v) {
    CurrentDivider c;
    c.i1 = v / r1;
    c.i2 = v / r2;
    c.itot = c.i1 + c.i2;
    c.imin = v / (r1 * (1 + t1)) + v / (r2 * (1 + t2));
    c.imax = v / (r1 * (1 - t1)) + v / (r2 * (1 - t2));
    // V²/R: a shorted branch takes unbounded power, not 0 x infinity; V
    // times V/R, as V² overflows where the power does not.
    c.p1 = v * (v / r1);
    c.p2 = v * (v / r2);
    c.ptot = c.p1 + c.p2;
    return c;
}

ResistanceDisplay resistanceDisplay(double r, int digits) {
    static constexpr std::string_view kUnits[] = {"mΩ", "Ω", "kΩ", "MΩ", "GΩ"};
    const Units::Shown s = Units::shown(kUnits, r, digits);
    return {s.value, s.unit->title.data(), s.unit->factor};
}

}  // namespace DividerFormulas
