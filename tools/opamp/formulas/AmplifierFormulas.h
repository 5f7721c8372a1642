#pragma once
// Gains and output voltages of the inverting, non-inverting, differential and
// summing op-amp amplifiers, with the bounds that the resistor tolerances
// allow. Resistances in ohms, voltages in volts, tolerances as fractions.
// Nothing is guarded: a zero resistor gives the infinite or not-a-number
// result that IEEE arithmetic makes of it.
#include <initializer_list>

namespace AmplifierFormulas {

// The two rows "Min." and "Max." of gains and voltages alike: the lowest and
// the highest value the resistor corners reach, by value (-11 V is the
// minimum beside -9 V, a gain of -1.11 beside -0.9).
struct Span {
    double min = 0;
    double max = 0;
};
Span spanOf(std::initializer_list<double> corners);

struct Result {
    double gain = 0, gainMin = 0, gainMax = 0;
    double vout = 0, voutMin = 0, voutMax = 0;
};

// β = -R2/R1, VOUT = β·VIN.
Result inverting(double r1, double t1, double r2, double t2, double vin);

// G = 1 + R2/R1, VOUT = G·VIN.
Result nonInverting(double r1, double t1, double r2, double t2, double vin);
// 20·log10(G).
double gainDecibels(double gain);

// Four-resistor difference amplifier: R1 stands for both input resistors,
// R2 for the feedback resistor and the one from the non-inverting input to
// ground. β = R2/R1 and VOUT = β·(VIN2 - VIN1) with matched pairs; the
// voltage bounds treat the four resistors as separate parts, so the
// common-mode error of a mismatched pair is part of them. The gain bounds
// are those of the ratio R2/R1.
Result differential(double r1, double t1, double r2, double t2, double vin1, double vin2);
// VOUT of the four resistors taken one by one (r1a from VIN1, r2a feedback,
// r1b from VIN2, r2b to ground).
double differentialOutput(double r1a, double r2a, double r1b, double r2b, double vin1, double vin2);

// Inverting summer of two inputs: V1 through R1, V2 through R2, R3 feedback.
struct SummingResult {
    double beta1 = 0, beta1Min = 0, beta1Max = 0;
    double beta2 = 0, beta2Min = 0, beta2Max = 0;
    double vout = 0, voutMin = 0, voutMax = 0;
};
SummingResult summing(double r1, double t1, double r2, double t2, double r3, double t3, double v1, double v2);

}  // namespace AmplifierFormulas
