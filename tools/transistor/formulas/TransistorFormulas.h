#pragma once
// Bipolar stages and switches, biasing, MOSFET switches and the transistor
// multivibrators. Volts, amperes, ohms, farads, seconds, watts; a result
// that cannot be computed is NaN (the screens show it as a dash).
#include <string>

#include "core/values/Domain.h"

namespace TransistorFormulas {

// Common-emitter stage with emitter resistor, base held at VB, fixed 0.7 V
// base-emitter drop. Saturated when VB > VC strictly; then VC = VB and the
// collector current is what R1 lets through.
struct Stage {
    double vc = 0, ve = 0, alpha = 0, ib = 0, ic = 0, ie = 0, p = 0;
    double vR1 = 0, vCE = 0;  // voltage across R1, collector-emitter voltage
    bool saturated = false;
    // Set where the model does not hold (the base below its drop, or above
    // the supply): then no voltage, current or power stands, α aside.
    const DomainWarning* outside = nullptr;
};
inline constexpr DomainWarning kBaseBelowDrop{
    "baseBelowDrop", "VB is below the 0.7 V base-emitter drop: the transistor is off, no current flows and VC is VSS.",
    "UB liegt unter der Basis-Emitter-Spannung von 0,7 V: der Transistor sperrt, es fließt kein Strom und UC ist USS."};
inline constexpr DomainWarning kBaseAboveSupply{
    "baseAboveSupply", "VB is above VSS: the base would lie above the supply, where this stage does not work.",
    "UB liegt über USS: die Basis läge über der Versorgung, so arbeitet diese Stufe nicht."};
constexpr double kStageVbe = 0.7;
Stage stage(double r1, double r2, double vss, double vb, double beta);

// Bipolar transistor as a switch (NPN and PNP alike: magnitudes only).
struct Switch {
    double ic = 0;        // design collector current VSS/RLOAD (VCE taken as 0: the worst case)
    double gain = 0;      // minimum current gain IC/IB(max)
    double rb = 0, rbe = 0;
    double gain5 = 0;     // gain to look for, 5 x minimum
    double pLoad = 0;     // power in the load, IC x (VSS - VCE)
    double icRated = 0;   // IC x safety factor
    double pTransistor = 0;
    bool unrealisticVbe = false;  // VBE > 1 V
    bool vbeAboveVsw = false;     // no RB, RBE (NaN)
    bool vceAboveVss = false;     // load power forced to 0
};
Switch bjtSwitch(double vss, double rLoad, double ibMax, double vsw, double vbe, double vce, double safetyFactor);
// The warning line: prefix and the three warnings joined by single blanks,
// empty parts included (three blanks when nothing applies).
std::string warningLine(const Switch& s, bool german);
// What the diagram draws for RB and RBE: with the E12 switch on, the largest
// E12 value strictly below (matched within rounding, so 1000.0000000000002
// counts as 1 k and gives 820); NaN for a value that is not finite.
double diagramResistor(double r, bool e12);

// Voltage divider biasing of a common-emitter stage.
enum class TemperatureUnit { Celsius, Fahrenheit, Kelvin };
// Degrees Celsius; NaN below absolute zero.
double celsius(double value, TemperatureUnit unit);
struct Biasing {
    double ib = 0, ie = 0, ibias = 0, vc = 0, rc = 0, re = 0, ve = 0, vbe = 0, vb = 0, r1 = 0, r2 = 0;
    bool belowAbsoluteZero = false;
};
constexpr double kBoltzmannOverCharge = 8.617344786090917e-5;  // V/K
Biasing biasing(double vss, double ic, double beta, double kE, double kBias, double is, double tCelsius);

// MOSFET switch with the load R; the N-channel reports the voltage across
// the MOSFET, the P-channel (high side) the voltage across the load.
struct Mosfet {
    double i = 0, vout = 0, pR = 0, pFet = 0;
};
Mosfet nChannel(double r, double rdsOn, double vin, bool on);
Mosfet pChannel(double r, double rdsOn, double vin, bool on);

// Multivibrator times: t = ln 2 x R x C.
constexpr double kLn2 = 0.6931471805599453;
double halfPeriod(double r, double c);

}  // namespace TransistorFormulas
