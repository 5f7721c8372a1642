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
    std::array<int, 7> percent{};    // rounded percentages
    std::array<bool, 7> percentShown{};
};
// Lines between plotBottom (0) and plotTop (V0), y growing downwards. Labels
// closer than 20 to the previous one step up (charging) or down
// (discharging); a percentage is left out when within 15 of the last one
// shown, unless it is 100%.
LevelLayout levelLayout(double plotTop, double plotBottom, bool discharging);

}  // namespace ChargingCurveFormulas
