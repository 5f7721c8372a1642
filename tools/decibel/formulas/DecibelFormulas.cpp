#include "tools/decibel/formulas/DecibelFormulas.h"

#include <cmath>
#include <limits>

namespace DecibelFormulas {

namespace {
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

int sourceField(int stored) {
    switch (stored) {
    case Power: case DBW: case DBm: case Vrms: case Vpp: case DBuV: case DBV: case DBu:
        return stored;
    default:
        return Power;
    }
}

namespace {
// A level converted there and back lands a few 1e-16 dB off its reference:
// that is the reference itself, not a level a nanodecibel beside it.
double level(double db) { return std::fabs(db) < 1e-9 ? 0.0 : db; }
}  // namespace

Levels fromSource(int source, double value, double z) {
    double p = 0;
    double v = 0;
    switch (sourceField(source)) {
    case DBW: p = std::pow(10.0, value / 10); v = std::sqrt(p * z); break;
    case DBm: p = std::pow(10.0, value / 10) / 1000; v = std::sqrt(p * z); break;
    case Vrms: v = value; p = v * v / z; break;
    case Vpp: v = value / (2 * kSqrt2); p = v * v / z; break;
    case DBuV: v = std::pow(10.0, (value - 120) / 20); p = v * v / z; break;
    case DBV: v = std::pow(10.0, value / 20); p = v * v / z; break;
    case DBu: v = std::pow(10.0, value / 20) * kDbuReference; p = v * v / z; break;
    default: p = value; v = std::sqrt(p * z); break;
    }
    Levels l;
    l.power = p;
    l.dbw = level(10 * std::log10(p));
    l.dbm = level(10 * std::log10(p / 0.001));
    l.vrms = v;
    // From the RMS voltage for every source: with no load the power is
    // infinite and would leave the peak-to-peak voltage undefined.
    l.vpp = 2 * kSqrt2 * v;
    l.dbuv = level(20 * std::log10(v / 1e-6));
    l.dbv = level(20 * std::log10(v));
    l.dbu = level(20 * std::log10(v / kDbuReference));
    l.ieff = v / z;
    return l;
}

namespace {
Checked decibels(double factor, double a, double b) {
    if (!(a > 0 && b > 0)) return Checked::none(kLevelNeedsPositive);
    return factor * (std::log10(a) - std::log10(b));
}
}  // namespace

Checked voltageGainDb(double v1, double v2) { return decibels(20, v1, v2); }
Checked powerGainDb(double p1, double p2) { return decibels(10, p1, p2); }
double voltageRatioOfGain(double db) { return std::pow(10.0, db / 20); }
double powerRatioOfGain(double db) { return std::pow(10.0, db / 10); }

NomogramRow nomogramRow(int dbm) {
    NomogramRow r;
    r.power = std::pow(10.0, dbm / 10.0) / 1000;
    r.dbw = 10 * std::log10(r.power);
    r.dbm = dbm;
    for (int i = 0; i < 4; ++i) {
        r.volts[i] = std::sqrt(r.power * kNomogramImpedances[i]);
        r.dbuv[i] = 20 * std::log10(r.volts[i] / 1e-6);
    }
    return r;
}

namespace {
int clampLevel(double v, int min, int max, int fallback) {
    if (std::isnan(v)) return fallback;
    if (v < min) return min;
    if (v > max) return max;
    return static_cast<int>(v);
}
}  // namespace

int levelFromSlider(double value, int min, int max, int fallback) {
    return clampLevel(std::trunc(value), min, max, fallback);
}

int levelFromOffset(double offset, double pointsPerStep, int min, int max, int fallback) {
    return clampLevel(min + std::round(offset / pointsPerStep), min, max, fallback);
}

double offsetForLevel(int level, double pointsPerStep, int min) {
    return (level - min) * pointsPerStep;
}

double ratioStepDb(int s) {
    static constexpr double kInner[] = {-6, -3, -1, 0, 1, 3, 6};
    if (s > 3) return 10.0 * (s - 3);
    if (s < -3) return 10.0 * (s + 3);
    return kInner[s + 3];
}

namespace {
double returnLoss(double gamma) { return -20 * std::log10(gamma); }
double mismatchLoss(double gamma) { return -10 * std::log10(1 - gamma * gamma); }
double vswrOf(double gamma) { return (1 + gamma) / (1 - gamma); }

Reflection refused() {
    Reflection r;
    r.vswr = r.gamma = r.returnLoss = r.mismatchLoss = kNaN;
    r.inRange = false;
    return r;
}

Reflection fromValidGamma(double gamma) {
    Reflection r;
    r.gamma = gamma;
    r.vswr = vswrOf(gamma);
    r.returnLoss = returnLoss(gamma);
    r.mismatchLoss = mismatchLoss(gamma);
    return r;
}
}  // namespace

Reflection fromVswr(double s) {
    if (!(s >= 1)) return refused();
    Reflection r = fromValidGamma((s - 1) / (s + 1));
    r.vswr = s;  // exact even where (1 + g) / (1 - g) loses digits
    // A finite S has Γ below 1, but 1 − Γ² can be lost in Γ's last digit:
    // there (1 − Γ)(1 + Γ), with 1 − Γ = 2 / (S + 1).
    if (std::isinf(r.mismatchLoss)) r.mismatchLoss = -10 * (std::log10(2 / (s + 1)) + std::log10(1 + r.gamma));
    return r;
}

Reflection fromGamma(double gamma) {
    if (!(gamma >= 0 && gamma <= 1)) return refused();
    return fromValidGamma(gamma);
}

Reflection fromReturnLoss(double db) {
    if (!(db >= 0)) return refused();
    Reflection r = fromValidGamma(std::pow(10.0, db / -20));
    r.returnLoss = db;
    return r;
}

Reflection fromPowers(double reverse, double forward) {
    if (reverse < 0 || forward < 0 || reverse > forward) return refused();
    return fromValidGamma(std::sqrt(reverse / forward));
}

double bitsNoiseDb(int bits) { return 20 * std::log10(1 / std::ldexp(1.0, bits)); }
double bitsDynamicRangeDb(int bits) { return -bitsNoiseDb(bits); }

}  // namespace DecibelFormulas
