#include "tools/rlc/formulas/RlcFormulas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/values/Units.h"

namespace RlcFormulas {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double degrees(double rad) {
    return rad * 180.0 / kPi + 0.0;  // + 0.0: no "-0.0" for a zero angle
}

}  // namespace

TwoPart rc(Connection c, double r, double cap, double f) {
    TwoPart t;
    t.x = 1 / ((cap * kTwoPi) * f);
    if (c == Connection::Series) {
        t.phiDeg = degrees(std::atan(-t.x / r));
        t.z = std::hypot(r, t.x);  // no overflow of r² where |Z| is finite
    } else {
        const double b = 1 / t.x;
        t.phiDeg = degrees(-std::atan(r * b));
        t.z = 1 / std::hypot(1 / r, b);
    }
    t.fc = 1 / (cap * (r * kTwoPi));
    t.tau = cap * r;
    return t;
}

TwoPart rl(Connection c, double r, double l, double f) {
    TwoPart t;
    const double w = kTwoPi * l;
    t.x = w * f;
    if (c == Connection::Series) {
        t.phiDeg = degrees(std::atan(t.x / r));
        t.z = std::hypot(t.x, r);
    } else {
        t.phiDeg = degrees(std::atan(r / t.x));
        t.z = 1 / std::hypot(1 / t.x, 1 / r);
    }
    t.fc = r / w;
    t.tau = l / r;
    return t;
}

BandEdges bandEdges(double f0, double q) {
    if (!std::isfinite(f0)) return {kNaN, kNaN};
    const double a = 1 / (2 * q);
    const double k = a + std::hypot(1.0, a);  // no overflow of a² for a small Q
    if (std::isinf(k)) return {0, f0 > 0 ? std::numeric_limits<double>::infinity() : kNaN};
    return {f0 / k, f0 * k};
}

Resonance rlc(Connection c, double r, double cap, double l, double f) {
    Resonance s;
    const double w = f * kTwoPi;
    s.xc = 1 / (w * cap);
    s.xl = w * l;
    s.f0 = 1 / (std::sqrt(cap) * std::sqrt(l) * kTwoPi);  // C·L may underflow
    if (c == Connection::Series) {
        s.phiDeg = degrees(std::atan((s.xl - s.xc) / r));
        s.q = (1 / r) * (std::sqrt(l) / std::sqrt(cap));
        s.z = std::hypot(r, s.xc - s.xl);
    } else {
        // Net susceptance: positive above resonance, where C carries more.
        const double b = 1 / s.xc - 1 / s.xl;
        s.phiDeg = degrees(-std::atan(r * b));
        s.q = r * (std::sqrt(cap) / std::sqrt(l));
        s.z = 1 / std::hypot(1 / r, b);
    }
    const BandEdges e = bandEdges(s.f0, s.q);
    s.bw = std::isfinite(s.f0) ? s.f0 / s.q : kNaN;
    s.fl = e.low;
    s.fh = e.high;
    return s;
}

double capacitanceForRc(double r, double f) { return 1 / (((r * f) * 2) * kPi); }
double resistanceForRc(double cap, double f) { return 1 / (((cap * f) * 2) * kPi); }
double inductanceForRl(double r, double f) { return r / ((f + f) * kPi); }
double resistanceForRl(double l, double f) { return (l * f + l * f) * kPi; }
double inductanceForLc(double cap, double f) {
    const double w = f * kTwoPi;
    return 1 / (cap * (w * w));
}
double capacitanceForLc(double l, double f) {
    const double w = f * kTwoPi;
    return 1 / (l * (w * w));
}

namespace {

// The units a written-back value may take, smallest first (from the unit table).
constexpr std::array<std::string_view, 5> kResistanceRows{"mΩ", "Ω", "kΩ", "MΩ", "GΩ"};
constexpr std::array<std::string_view, 5> kCapacitanceRows{"pF", "nF", "µF", "mF", "F"};
constexpr std::array<std::string_view, 5> kInductanceRows{"pH", "nH", "µH", "mH", "H"};

}  // namespace

std::optional<WriteBack> writeBack(Component c, double value) {
    const auto& rows = c == Component::Resistance    ? kResistanceRows
                       : c == Component::Capacitance ? kCapacitanceRows
                                                     : kInductanceRows;
    // The automatic prefix, then the number as written at two decimals: one
    // that reads 1000.00 goes into the next unit up, 1.00 there.
    const Units::Shown s = Units::shown(rows, value, 2);
    if (!(std::fabs(s.value) < 1e4)) return std::nullopt;  // also NaN and infinity
    const Units::Unit* unit = s.unit;
    char buf[32];
    char* end = nullptr;
    double rounded = 0;
    const auto write = [&](double v) {
        end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2).ptr;
        std::from_chars(buf, end, rounded);
    };
    write(s.value);
    if (rounded >= 1000 && unit->title != rows.back()) {
        unit = Units::find(*(std::find(rows.begin(), rows.end(), unit->title) + 1));
        write(Units::fromBase(value, *unit));
    }
    if (!(rounded >= 1 && rounded < 1000)) return std::nullopt;
    WriteBack w;
    w.text.assign(buf, end);
    w.unit = std::string(unit->title);
    w.baseUnit = std::string(unit->base);
    w.unitFactor = unit->factor;
    w.decade = rounded < 10 ? "1-10" : rounded < 100 ? "10-100" : "100-1000";
    w.decadeFactor = rounded < 10 ? 1 : rounded < 100 ? 10 : 100;
    return w;
}

}  // namespace RlcFormulas
