#pragma once
// The charging (or discharging) curve of an RC circuit over five τ: its
// level lines at whole τ, where their labels go, and the refusals.
#include <array>

namespace ChargingCurveFormulas {

// Fraction of V0 at u·5τ (u from 0 to 1).
double level(double u, bool discharging);
// Level line i of 0..6: 1 − e^(−i) charging, e^(−i) discharging.
double levelLine(int i, bool discharging);

// Why the curve cannot be drawn: V0 or τ zero or not finite (an overlong R
// gives τ = ∞, C = 0 with it NaN).
enum class Refusal { None, Voltage, Tau };
Refusal refusal(double v0, double tau);

struct LevelLayout {
    std::array<double, 7> y{};       // the lines
    std::array<double, 7> label{};   // voltage-label positions, 20 apart at least
    std::array<double, 7> percent{};  // rounded percentages, see percentOf
    std::array<double, 7> percentY{};  // percentage-label centres, a line apart at least
};
// Lines between plotBottom (0) and plotTop (V0), y growing downwards. Labels
// closer than 20 to the previous one step up (charging) or down
// (discharging). Every percentage is shown: from the line where the curve
// settles (the top when charging, the bottom when discharging) each label
// keeps at its line or `percentLine` away from the one before, pushed off
// that end.
// A fraction as a whole percentage, or with one decimal where the whole one
// would claim an end the curve never reaches (e^-6 is 0.2 %, not 0 %).
double percentOf(double v);
LevelLayout levelLayout(double plotTop, double plotBottom, bool discharging, double percentLine = 15);

}  // namespace ChargingCurveFormulas
