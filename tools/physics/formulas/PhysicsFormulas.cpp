#include "tools/physics/formulas/PhysicsFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/values/Units.h"

namespace OhmsLaw {

Pair afterEdit(Pair p, int field) {
    if (field < R || field > P) return p;
    if (p.newer != field) p.older = p.newer;
    p.newer = field;
    return p;
}

namespace {
constexpr int kOlder[6] = {1, 1, 1, 2, 2, 3};
constexpr int kNewer[6] = {2, 3, 4, 3, 4, 4};
constexpr int kFormulaType[6] = {1, 5, 4, 2, 6, 3};
}  // namespace

int segmentOf(Pair p) {
    const int a = std::min(p.older, p.newer);
    const int b = std::max(p.older, p.newer);
    if (a < 1 || b > 4 || a == b) return -1;
    for (int s = 0; s < 6; ++s)
        if (kOlder[s] == a && kNewer[s] == b) return s;
    return -1;
}

Pair pairOfSegment(int segment) {
    if (segment < 0 || segment > 5) return {};
    return {kOlder[segment], kNewer[segment]};
}

int formulaTypeOf(int segment) { return segment < 0 || segment > 5 ? 0 : kFormulaType[segment]; }

Values solve(int segment, Values v) {
    switch (segment) {
    case 0: v.u = v.r * v.i; v.p = v.r * (v.i * v.i); break;
    case 1: v.i = v.u / v.r; v.p = (v.u * v.u) / v.r; break;
    case 2: v.i = std::sqrt(v.p / v.r); v.u = std::sqrt(v.p * v.r); break;
    case 3: v.r = v.u / v.i; v.p = v.u * v.i; break;
    case 4: v.r = v.p / (v.i * v.i); v.u = v.p / v.i; break;
    case 5: v.r = (v.u * v.u) / v.p; v.i = v.p / v.u; break;
    default: break;
    }
    return v;
}

namespace {
// The units of each quantity's field, smallest first.
constexpr std::string_view kFieldUnits[4][5] = {
    {"mΩ", "Ω", "kΩ", "MΩ", "GΩ"},
    {"pA", "nA", "µA", "mA", "A"},
    {"µV", "mV", "V", "kV"},
    {"µW", "mW", "W", "kW", "MW"},
};
constexpr size_t kFieldUnitCount[4] = {5, 5, 4, 5};
}  // namespace

Shown show(Quantity q, double value, int digits) {
    Shown s;
    if (q < R || q > P || std::isnan(value)) return s;
    const Units::Shown u = Units::shown(std::span(kFieldUnits[q - 1], kFieldUnitCount[q - 1]), value, digits);
    s.valid = true;
    s.baseUnit = u.unit->base;
    s.unit = u.unit->title;
    s.factor = u.unit->factor;
    s.scaled = u.value;
    return s;
}

}  // namespace OhmsLaw

namespace Rms {

namespace {
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrt3 = 1.7320508075688772;
}  // namespace

bool peakToPeakAllowed(int w) { return w == 0 || w == 1 || w == 4 || w == 5; }

bool usesDuty(int w) { return w == 3 || w == 7; }

Results compute(int w, bool ppInput, double v1, double v2, double d) {
    const double k = ppInput ? 0.5 : 1.0;
    Results r;
    switch (w) {
    case 0: r = {k * v1 / kSqrt2, v2 * kSqrt2, 2 * (v2 * kSqrt2)}; break;
    case 1: r = {k * v1, v2, 2 * v2}; break;
    case 2: case 9: r = {k * v1 * 0.5, 2 * v2, 2 * v2}; break;
    case 3: r = {k * v1 * std::sqrt(d), v2 / std::sqrt(d), v2 / std::sqrt(d)}; break;
    case 4: case 5: r = {k * v1 / kSqrt3, v2 * kSqrt3, 2 * (v2 * kSqrt3)}; break;
    case 6: r = {k * v1 / kSqrt3, v2 * kSqrt3, v2 * kSqrt3}; break;
    case 7: r = {k * v1 * std::sqrt(d / 3), v2 / std::sqrt(d / 3), v2 / std::sqrt(d / 3)}; break;
    case 8: r = {k * v1 / kSqrt2, v2 * kSqrt2, v2 * kSqrt2}; break;
    default: break;
    }
    return r;
}

}  // namespace Rms

namespace NmColor {

bool inRange(double nm) { return nm >= kMinNm && nm <= kMaxNm; }

Rgb rgbOf(double l) {
    double r = 0, g = 0, b = 0;
    if (l >= 380 && l < 440) { r = (l - 440) / -60; b = 1; }
    else if (l >= 440 && l < 490) { g = (l - 440) / 50; b = 1; }
    else if (l >= 490 && l < 510) { g = 1; b = (l - 510) / -20; }
    else if (l >= 510 && l < 580) { r = (l - 510) / 70; g = 1; }
    else if (l >= 580 && l < 645) { r = 1; g = (l - 645) / -65; }
    else if (l >= 645 && l < 781) { r = 1; }

    double f = 0;
    if (l >= 380 && l < 420) f = 0.3 + 0.7 * (l - 380) / 40;
    else if (l >= 420 && l < 701) f = 1;
    else if (l >= 701 && l < 781) f = 0.3 + 0.7 * (780 - l) / 80;

    auto level = [f](double c) { return c == 0 ? 0 : static_cast<int>(std::round(255 * std::pow(c * f, 0.8))); };
    return {level(r), level(g), level(b)};
}

std::string componentText(int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%02X (%d)", v, v);
    return buf;
}

}  // namespace NmColor

namespace SoundSpeed {

double toCelsius(double value, const std::string& unit) {
    if (unit == "F") return (value - 32) * 0.5555555555555556;
    if (unit == "K") return value - 273.15;
    return value;
}

Checked inAir(double c) {
    if (std::isnan(c)) return c;  // no temperature, no speed (not that of absolute zero)
    return Checked(331.3 * std::sqrt(std::max(0.0, c + 273.15) / 273.15)).unless(c < -273.15, kBelowAbsoluteZero);
}
double travelTime(double distance, double speed) { return distance / speed; }
double travelDistance(double speed, double time) { return speed * time; }

}  // namespace SoundSpeed

namespace PassiveCooling {

Checked maxPower(double tj, double ta, double jc, double cs) {
    if (tj < ta) return Checked::none(kJunctionNotAboveAmbient);
    return (tj - ta) / (jc + cs);
}

Checked copperArea(double tj, double ta, double jc, double cs, double pd) {
    if (tj < ta) return Checked::none(kJunctionNotAboveAmbient);
    // pd / (h * (temperature left for the copper)), in cm^2, then m^2.
    const double left = (tj - ta) - pd * (jc + cs);
    if (left < 0) return Checked::none(kPowerAboveShed);
    return pd / (kCopperH * left) * 1e-4;
}

}  // namespace PassiveCooling
