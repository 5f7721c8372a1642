#pragma once
// A capacitor charged through a resistor, and a capacitive load behind a
// load switch. SI base units throughout.
#include <string>

#include "core/values/Domain.h"

namespace CapChargeFormulas {

struct Energy {
    double i0, tau, q, p0, e, vt;
};
// R, C, supply V and charge time t. P0 is V²/R, so R = 0 gives an unbounded
// power rather than 0 · ∞; τ = 0 leaves the capacitor at V for t > 0 and at 0
// for t = 0.
Energy energy(double r, double c, double v, double t);

struct Inrush {
    double vout, iload, vdrop, riseTime;
    bool inputOutOfRange;  // VIN outside 0.9 V .. 3.6 V
    bool loadTooHigh;      // ILOAD above 2 A, or unlimited
    bool unlimited;        // RL = RON = 0
};
// RL, CL, VIN, RON and the largest inrush current accepted.
Inrush inrush(double rl, double cl, double vin, double ron, double iMax);

// A PNP current source from a 12 V rail: two diodes and R1 = 10 kΩ hold the
// base 2·VD below the rail, so RE carries (2·VD − VBE)/RE into C.
struct ConstantCurrent {
    double vr1, id, ire, slope, time;  // time to the target voltage at that slope
    double reachable;                  // 12 V less the drop over RE, before VCE(sat)
    bool vbeOutOfRange, vdOutOfRange;  // outside 0.6 V .. 0.8 V (silicon)
    bool noCurrent;                    // 2·VD ≤ VBE: ire, slope and time undefined
    bool diodesAboveSupply;            // 2·VD above the rail: the diodes cannot conduct, nothing holds
};
inline constexpr DomainWarning kDiodesAboveSupply{
    "diodesAboveSupply", "Two diode drops (2·VD) above the 12 V supply: the diodes cannot conduct, so the source has no bias.",
    "Zwei Diodenspannungen (2·UD) über der Versorgung von 12 V: die Dioden leiten nicht, die Quelle hat keine Vorspannung."};
inline constexpr double kSupply = 12, kBiasResistor = 10000, kTargetVoltage = 11.6;
ConstantCurrent constantCurrent(double re, double c, double vbe, double vd);

// A charge or an energy with its automatic prefix at `digits` fraction
// digits: the scaled number and the prefix ("m", "µ", "" ...). Zero and
// non-finite values take no prefix.
struct Scaled {
    double value;
    std::string prefix;
};
Scaled chargePrefix(double coulombs, int digits = -1);  // pC .. C
Scaled energyPrefix(double joules, int digits = -1);    // nJ .. kJ

}  // namespace CapChargeFormulas
