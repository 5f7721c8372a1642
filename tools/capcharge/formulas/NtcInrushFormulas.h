#pragma once
// Switch-on current of a capacitor charged from Vin through the circuit's
// 1 Ω, without and with an NTC whose resistance falls from R0 to Rhot with
// the thermal time constant τth. SI base units throughout.
#include <vector>

namespace NtcInrushFormulas {

struct Inputs {
    double vin = 0, c = 0, r0 = 0, rhot = 0, tauTh = 0;
};

// Why the graph cannot be drawn, checked in this order; None when it can.
// Invalid: negative or non-finite inputs (damaged data) or R0 + 1 ≤ 0;
// NoSpan: the current with NTC starts below 10 mA, so there is no time span.
enum class Refusal { None, Voltage, Capacitance, ColdTooHigh, HotAboveCold, Invalid, NoSpan };

inline constexpr double kSeriesResistance = 1;  // Ω, with and without NTC
inline constexpr double kEndCurrent = 0.01;     // A: the span ends below it
inline constexpr double kLongestSpan = 1;       // s
inline constexpr int kSpanSteps = 1000;         // 1 ms each over the longest span
inline constexpr int kSamples = 10000;          // intervals per curve, relative to the span

double currentWithout(const Inputs& in, double t);
// τth = 0: the NTC is hot at once (the limit), also at t = 0.
double currentWith(const Inputs& in, double t);
double peakWithout(const Inputs& in);
double peakWith(const Inputs& in);
// The first whole millisecond at which the current with NTC is below 10 mA,
// or 1 s; 0 when it starts below.
double timeSpan(const Inputs& in);

struct Model {
    Refusal refusal = Refusal::None;
    double timeMax = 0, currentMax = 0;
    // Tick k of 0..5: k·max/5, so the last label is never lost to rounding.
    double timeTick(int k) const { return timeMax * k / 5; }
    double currentTick(int k) const { return currentMax * k / 5; }
};
Model model(const Inputs& in);

struct Sample {
    double t, i;
};
// kSamples + 1 samples over the span; samples not above 0 are left out and
// currents are held at currentMax. Empty when refused.
std::vector<Sample> curveWithout(const Inputs& in, const Model& m);
std::vector<Sample> curveWith(const Inputs& in, const Model& m);

}  // namespace NtcInrushFormulas
