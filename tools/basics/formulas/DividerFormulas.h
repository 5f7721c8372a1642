#pragma once
// Voltage dividers (unloaded, solved for any one quantity, loaded) and the
// current divider. Ohms, volts, amperes, watts; tolerances as fractions.
// Degenerate inputs give infinities where a value is unbounded and NaN where
// it is undefined; callers show "∞" or nothing.
#include <optional>

namespace DividerFormulas {

// Vin over R1 (top) and R2 (bottom); Vout across R2.
struct Divider {
    double vout = 0;
    double vmin = 0;  // R1 at its upper, R2 at its lower limit
    double vmax = 0;  // the opposite ends
    double current = 0;
    double p1 = 0, p2 = 0, ptot = 0;
    double db = 0;  // 20 log10(Vout / Vin)
};
Divider divider(double r1, double t1, double r2, double t2, double vin);

// The resistor that moves Vout to vref x 10^(db/20): R2 (changeR2) or R1.
// None when the target needs a resistance that is not positive and finite.
std::optional<double> resistorForLevel(double vref, double db, double vin, double r1, double r2, bool changeR2);

// Level of v against the 0 dB reference r; none unless v, r and vin are
// all positive and finite.
std::optional<double> levelAgainstReference(double v, double reference, double vin);

// Extended divider: mode 0 solves Vout, 1 Vin, 2 R2, 3 R1 from the other three.
enum class Solve { Vout = 0, Vin = 1, R2 = 2, R1 = 3 };
struct Solved {
    bool valid = true;  // false: modes 2/3 with Vout >= Vin (or Vout outside the range)
    bool known = true;  // false: a mode outside 0..3
    double solved = 0;  // NaN when not valid
    double current = 0;
    double p1 = 0, p2 = 0, ptot = 0;
    double db = 0;
};
Solved solve(int mode, double r1, double r2, double vin, double vout);

// R1 from Vin to the output, R2 and the load RL from the output to ground.
struct Loaded {
    double vout = 0, db = 0;
    double vmin = 0, vmax = 0;  // the circuit's own extremes under the tolerances
    double i1 = 0, i2 = 0, iL = 0;
    double p1 = 0, p2 = 0, pL = 0, ptot = 0;
};
Loaded loaded(double r1, double t1, double r2, double t2, double vin, double rl, double tl);

// R1 and R2 in parallel across V.
struct CurrentDivider {
    double itot = 0, i1 = 0, i2 = 0;
    double imin = 0, imax = 0;  // both resistors at their upper / lower limits
    double p1 = 0, p2 = 0, ptot = 0;
};
CurrentDivider currentDivider(double r1, double t1, double r2, double t2, double v);

// How a resistance written back into a field is shown: its number, the unit
// title (the automatic prefix at `digits` fraction digits) and the factor
// from that unit to ohms.
struct ResistanceDisplay {
    double value;
    const char* unit;
    double factor;
};
ResistanceDisplay resistanceDisplay(double ohms, int digits = -1);

}  // namespace DividerFormulas
