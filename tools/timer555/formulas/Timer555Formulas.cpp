#include "tools/timer555/formulas/Timer555Formulas.h"

#include <cmath>
#include <limits>

namespace Timer555Formulas {
namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

double pulseTime(double r, double c) { return (r * c) * kLn3; }

Astable astable(double r1, double r2, double c, bool diode) {
    Astable a{};
    double dutyDen = 0;
    double dutyNum = 0;
    // The duty cycle from quarters of the resistors (exact) and its ratio
    // first: near the largest double their sums and 100·R overflow.
    const double q1 = 0.25 * r1, q2 = 0.25 * r2;
    if (diode) {
        a.tHigh = (r1 * c) * kLn2;
        dutyNum = q1;
        dutyDen = q1 + q2;
    } else {
        a.tHigh = ((r1 + r2) * c) * kLn2;
        dutyNum = q1 + q2;
        dutyDen = q1 + 2 * q2;
    }
    a.tLow = (r2 * c) * kLn2;
    a.dutyPercent = dutyDen != 0 && std::isfinite(dutyDen) ? 100 * (dutyNum / dutyDen) : kNaN;
    a.frequency = frequency(a.tHigh, a.tLow);
    return a;
}

double frequency(double t1, double t2) {
    const double period = t1 + t2;
    return period > 0 && std::isfinite(period) ? 1 / period : kNaN;
}

double dividerVoltage(double vin, double r1, double r2) {
    const double sum = r2 + r1;
    if (sum == 0) return kNaN;
    return vin * (r2 / sum);
}

bool comparatorStep(bool held, double vdiv, double vin) {
    if (vdiv >= vin * 0.6666666666666666) held = true;
    if (vdiv <= vin * 0.3333333333333333 && held) held = false;
    return held;
}

double clockHigh(double r) { return (r + 4700) * 1e-5 * kLn2; }
double clockLow() { return clockHigh(0); }

int counterStep(int step) { return step >= 0 && step < 9 ? step + 1 : 0; }

Walk runningLightStep(Walk w) {
    int p = w.position < 0 ? 0 : w.position > 5 ? 5 : w.position;
    bool up = w.up;
    if (up && p >= 5) up = false;
    else if (!up && p <= 0) up = true;
    return {p + (up ? 1 : -1), up};
}
double flashLow(double r) { return r * 1e-5 * kLn2; }
double halfTime(double r, double c) { return (r * c) * kLn2; }

bool outsideNe555Supply(double vcc) { return vcc < kNe555SupplyMin || vcc > kNe555SupplyMax; }

bool largeCapacitor(double c) { return c >= 9.9e-5 * (1 - 1e-12); }

}  // namespace Timer555Formulas
