#pragma once
// The ideal inverting op-amp integrator and differentiator driven by a sine
// of amplitude VIN at the frequency f: the output's amplitude, its phase
// against the input and the time constant. Ohms, farads, hertz, volts,
// seconds. The stages are ideal: nothing limits the output to a supply.
namespace IdealStageFormulas {

struct Stage {
    double vout = 0;      // amplitude, signed like VIN
    double phaseDeg = 0;  // output against input
    double tau = 0;       // R·C
};

// VOUT = VIN / (2π·f·R·C); -1/(jωRC) leads the input by 90°.
Stage integrator(double r, double c, double f, double vin);
// VOUT = 2π·f·R·C·VIN; -jωRC lags the input by 90°.
Stage differentiator(double r, double c, double f, double vin);

}  // namespace IdealStageFormulas
