#include "tools/transistor/formulas/TransistorFormulas.h"

#include <cmath>
#include <limits>

#include "core/values/ClosestEValue.h"

namespace TransistorFormulas {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
double finiteOr(double v) { return std::isfinite(v) ? v : kNaN; }
double quotient(double a, double b) { return b == 0 ? kNaN : finiteOr(a / b); }
}  // namespace

Stage stage(double r1, double r2, double vss, double vb, double beta) {
    Stage s;
    s.ve = vb - kStageVbe;
    s.ie = quotient(s.ve, r2);
    s.alpha = quotient(beta, beta + 1);
    s.ic = s.alpha * s.ie;
    s.vc = vss - s.ic * r1;
    s.ib = s.ie - s.ic;
    s.saturated = vb > s.vc;  // false for NaN
    if (s.saturated) {
        s.ic = quotient(vss - vb, r1);
        s.ib = s.ie - s.ic;
        s.vc = vb;
    }
    s.p = (s.vc - s.ve) * s.ic + (vb - s.ve) * s.ib;
    s.vR1 = vss - s.vc;
    s.vCE = s.vc - s.ve;
    if (vb < kStageVbe) s.outside = &kBaseBelowDrop;
    else if (vb > vss) s.outside = &kBaseAboveSupply;
    return s;
}

Switch bjtSwitch(double vss, double rLoad, double ibMax, double vsw, double vbe, double vce, double safetyFactor) {
    Switch s;
    s.ic = quotient(vss, rLoad);
    s.unrealisticVbe = vbe > 1.0;
    s.gain = quotient(s.ic, ibMax);
    s.vbeAboveVsw = vbe > vsw;
    if (s.vbeAboveVsw) {
        s.rb = s.rbe = kNaN;  // no base resistor can give a negative drop
    } else {
        s.rb = quotient(vsw - vbe, ibMax);
        s.rbe = 10 * s.rb;
    }
    s.gain5 = 5 * s.gain;
    s.vceAboveVss = vce > vss;
    // The one collector current the base is sized for, through the load's VSS - VCE.
    s.pLoad = s.vceAboveVss ? 0 : finiteOr(s.ic * (vss - vce));
    s.icRated = s.ic * safetyFactor;
    s.pTransistor = s.ic * vce;
    return s;
}

std::string warningLine(const Switch& s, bool german) {
    const bool any = s.unrealisticVbe || s.vbeAboveVsw || s.vceAboveVss;
    const std::string prefix = any ? (german ? "Fehler:" : "Error:") : "";
    const std::string a = !s.unrealisticVbe ? ""
                          : german ? "Realistische Ube Werte liegen im Bereich von 0.6 - 0.7V!"
                                   : "Realistic Ube values are in the range of 0.6 - 0.7V!";
    const std::string b = !s.vbeAboveVsw ? ""
                          : german ? "Ube kann nicht größer als Usw sein!"
                                   : "Ube cannot be higher than Usw!";
    const std::string c = !s.vceAboveVss ? ""
                          : german ? "Uce kann nicht größer als Uss sein!"
                                   : "Uce cannot be higher than Uss!";
    return prefix + " " + a + " " + b + " " + c;
}

double diagramResistor(double r, bool e12) {
    if (!std::isfinite(r)) return kNaN;
    if (!e12 || r <= 0) return r;
    return ClosestEValue::closestLowerEValue(r, "E12");
}

double celsius(double value, TemperatureUnit unit) {
    double t = value;
    if (unit == TemperatureUnit::Fahrenheit) t = (value - 32) * 0.5555555555555556;
    if (unit == TemperatureUnit::Kelvin) t = value - 273.15;
    // A little slack so that 0 K and -459.67 F stay absolute zero despite rounding.
    return std::isfinite(t) && t >= -273.15 - 1e-9 ? t : kNaN;
}

Biasing biasing(double vss, double ic, double beta, double kE, double kBias, double is, double tCelsius) {
    Biasing b;
    // A gain of zero or below has no base current to bias for.
    const double gain = beta > 0 ? beta : kNaN;
    b.ib = quotient(ic, gain);
    const double l = finiteOr(std::log(quotient(gain * b.ib, is) + 1));
    b.ie = ic + b.ib;
    b.ibias = b.ib * kBias;
    b.vc = vss * 0.5 + quotient(kE * vss, (kE + 1) * 2);
    b.rc = quotient(vss - b.vc, ic);
    b.re = kE * b.rc;
    b.ve = b.ie * b.re;
    b.belowAbsoluteZero = std::isnan(tCelsius);
    b.vbe = (tCelsius + 273.15) * kBoltzmannOverCharge * l;
    b.vb = b.vbe + b.ve;
    b.r1 = quotient(vss - b.vb, b.ibias);
    b.r2 = quotient(b.vb, b.ibias - b.ib);
    return b;
}

Mosfet nChannel(double r, double rdsOn, double vin, bool on) {
    if (!on) return {0, vin, 0, 0};
    Mosfet m;
    m.i = quotient(vin, r + rdsOn);
    m.vout = quotient(vin * rdsOn, r + rdsOn);
    m.pR = r * m.i * m.i;
    m.pFet = rdsOn * m.i * m.i;
    return m;
}

Mosfet pChannel(double r, double rdsOn, double vin, bool on) {
    if (!on) return {};
    Mosfet m;
    m.i = quotient(vin, r + rdsOn);
    m.vout = vin * quotient(r, r + rdsOn);
    m.pR = r * m.i * m.i;
    m.pFet = rdsOn * m.i * m.i;
    return m;
}

double halfPeriod(double r, double c) { return finiteOr(r * c * kLn2); }

}  // namespace TransistorFormulas
