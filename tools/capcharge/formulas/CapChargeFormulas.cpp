#include "tools/capcharge/formulas/CapChargeFormulas.h"

#include <cmath>
#include <limits>

namespace CapChargeFormulas {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Prefix {
    double factor;
    const char* text;
};

Scaled scale(double v, const Prefix* prefixes, int n) {
    if (v == 0 || !std::isfinite(v)) return {v, ""};
    const double a = std::fabs(v);
    // The largest prefix that keeps an integer digit; the smallest below it.
    for (int i = 0; i < n; ++i)
        if (a >= prefixes[i].factor * (1 - 1e-12)) return {v / prefixes[i].factor, prefixes[i].text};
    return {v / prefixes[n - 1].factor, prefixes[n - 1].text};
}
}  // namespace

Energy energy(double r, double c, double v, double t) {
    Energy e{};
    e.tau = r * c;
    e.q = v * c;
    e.e = v * v * c * 0.5;
    e.i0 = v / r;
    e.p0 = v * (v / r);  // V² overflows where V²/R may not
    if (e.tau == 0)
        e.vt = t > 0 ? v : (t == 0 ? 0 : kNaN);
    else
        e.vt = v * (1 - std::exp(-t / e.tau));
    return e;
}

Inrush inrush(double rl, double cl, double vin, double ron, double iMax) {
    Inrush r{};
    const double total = rl + ron;
    r.unlimited = total == 0;
    r.iload = r.unlimited ? (vin == 0 ? kNaN : kInf) : vin / total;
    r.vout = r.unlimited ? kNaN : r.iload * rl;
    r.vdrop = r.unlimited ? kNaN : r.iload * ron;
    r.riseTime = cl * r.vout / iMax;
    r.inputOutOfRange = vin < 0.9 || vin > 3.6;
    r.loadTooHigh = r.unlimited || r.iload > 2;
    return r;
}

ConstantCurrent constantCurrent(double re, double c, double vbe, double vd) {
    ConstantCurrent r{};
    const auto outside = [](double v) { return !(v >= 0.6 && v <= 0.8); };
    r.vbeOutOfRange = outside(vbe);
    r.vdOutOfRange = outside(vd);
    r.vr1 = kSupply - 2 * vd;
    r.diodesAboveSupply = r.vr1 < 0;
    r.id = r.vr1 / kBiasResistor;
    const double vre = 2 * vd - vbe;
    r.reachable = kSupply - vre;
    r.noCurrent = !(vre > 0);
    if (r.noCurrent) {
        r.ire = r.slope = r.time = kNaN;
        return r;
    }
    r.ire = vre / re;
    r.slope = r.ire / c;
    r.time = kTargetVoltage / r.slope;
    return r;
}

Scaled chargePrefix(double coulombs) {
    static const Prefix p[] = {{1, ""}, {1e-3, "m"}, {1e-6, "µ"}, {1e-9, "n"}, {1e-12, "p"}};
    return scale(coulombs, p, 5);
}

Scaled energyPrefix(double joules) {
    static const Prefix p[] = {{1e3, "k"}, {1, ""}, {1e-3, "m"}, {1e-6, "µ"}, {1e-9, "n"}};
    return scale(joules, p, 5);
}

}  // namespace CapChargeFormulas
