#pragma once
// Two-part RC and RL circuits, series and parallel RLC resonance, and the
// cut-off component finders. Ohms, farads, henries, hertz, seconds; angles
// in degrees.
//
// Every phase angle is the angle of the circuit's impedance: positive where
// it is inductive, negative where it is capacitive, on series and parallel
// circuits alike.
#include <optional>
#include <string>

namespace RlcFormulas {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

enum class Connection { Series, Parallel };

struct TwoPart {
    double z = 0;       // impedance magnitude
    double x = 0;       // reactance of the C or L
    double fc = 0;      // cut-off frequency of the pair
    double tau = 0;     // time constant
    double phiDeg = 0;  // impedance angle
};

// R with C at f. Zero inputs give infinite results where the circuit has
// them, never a fault.
TwoPart rc(Connection c, double r, double cap, double f);
// R with L at f. R = L = 0 leaves fc, tau and the angle not a number.
TwoPart rl(Connection c, double r, double l, double f);

struct Resonance {
    double z = 0, xc = 0, xl = 0;
    double f0 = 0;      // resonance frequency
    double phiDeg = 0;  // impedance angle
    double q = 0;       // quality factor
    double bw = 0;      // fH - fL = f0 / Q
    double fl = 0, fh = 0;  // the -3 dB band edges
};

// R, C and L in series or in parallel at f.
Resonance rlc(Connection c, double r, double cap, double l, double f);

struct BandEdges {
    double low = 0, high = 0;
};
// The -3 dB edges of a resonance f0 with quality q, which lie geometrically
// around f0: low = f0 / k, high = f0 * k with k = 1/(2Q) + sqrt(1 + 1/(4Q^2)).
// Q = 0 gives 0 and infinity; an infinite or undefined f0 has no edges (NaN).
BandEdges bandEdges(double f0, double q);

// The finders: the component that gives the pair the cut-off frequency f.
double capacitanceForRc(double r, double f);   // 1 / (2 pi R f)
double resistanceForRc(double cap, double f);  // 1 / (2 pi C f)
double inductanceForRl(double r, double f);    // R / (2 pi f)
double resistanceForRl(double l, double f);    // 2 pi f L
double inductanceForLc(double cap, double f);  // 1 / (C w^2)
double capacitanceForLc(double l, double f);   // 1 / (L w^2)

enum class Component { Resistance, Capacitance, Inductance };

// How a computed value is written back into its input field: the number
// with two decimals in the unit row that holds it, that row's unit and
// factor and the decade of the shown number.
struct WriteBack {
    std::string text;       // "%.2f" of the shown number
    std::string unit;       // "kΩ", "nF", "µH" ...
    std::string baseUnit;   // "Ω", "F", "H"
    double unitFactor = 1;  // the row's factor (1e3 for kΩ)
    std::string decade;     // "1-10", "10-100", "100-1000"
    double decadeFactor = 1;
};

// Rows run from 1 mΩ to under 1 TΩ and from 1 pF or 1 pH to under 1000 F
// or H. The row is chosen by the rounded number, so 0.99999999 mH shows
// 1.00 mH rather than 1000.00 µH. Nothing when the rounded value lies
// outside every row, or for zero, negative, infinite and undefined values.
std::optional<WriteBack> writeBack(Component c, double value);

}  // namespace RlcFormulas
