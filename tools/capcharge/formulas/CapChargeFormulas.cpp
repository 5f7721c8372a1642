#include "tools/capcharge/formulas/CapChargeFormulas.h"

#include <cmath>
#include <limits>
#include <span>
#include <string_view>

#include "core/values/Units.h"

namespace CapChargeFormulas {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The prefix of an automatic unit: its title without the base unit.
Scaled prefixed(std::span<const std::string_view> units, double v, int digits) {
    // kJ stays the largest however many of them.
    const Units::Shown s = Units::shown(units, v, digits, HUGE_VAL);
    const std::string_view title = s.unit->title;
    return {s.value, std::string(title.substr(0, title.size() - s.unit->base.size()))};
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

Scaled chargePrefix(double coulombs, int digits) {
    static constexpr std::string_view kUnits[] = {"pC", "nC", "µC", "mC", "C"};
    return prefixed(kUnits, coulombs, digits);
}

Scaled energyPrefix(double joules, int digits) {
    static constexpr std::string_view kUnits[] = {"nJ", "µJ", "mJ", "J", "kJ"};
    return prefixed(kUnits, joules, digits);
}

}  // namespace CapChargeFormulas
