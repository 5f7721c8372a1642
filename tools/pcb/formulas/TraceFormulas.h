#pragma once
// Printed-board conductors: the current relation of IPC-2221 for the least
// width, the resistance of a trace and the least spacing for a voltage.
namespace TraceFormulas {

enum class Layer { External, Internal };

inline constexpr double kMetresPerMil = 25.4e-6;
inline constexpr double kMilPerOunce = 1.378;       // 1 oz/ft² of copper
inline constexpr double kAlphaCopper = 0.003862;    // per °C about 25 °C

// A temperature typed in "°C", "F" or "K" in °C; a rise in "F" is /1.8,
// in "K" the same as in °C.
double celsius(double typed, const char* unit);
double riseCelsius(double typed, const char* unit);

// I = k·ΔT^0.44·A^0.725 (A in mil², k 0.048 outside, 0.024 inside) solved
// for the width in metres of copper thicknessMil thick; |ΔT| is taken.
double minWidth(Layer layer, double current, double riseC, double thicknessMil);

// ρ in Ω·mm²/m (µΩ·m); the trace at temperature tC.
double resistance(double rho, double length, double width, double thickness, double tC);

// Least spacing in metres for a peak voltage (Table 6-1, B1 inside,
// B2 outside).
double minSpacing(Layer layer, double volts);

struct Width {
    double width, resistance, drop, loss, spacing;
};
// The trace-width screens: the trace runs at ambient plus rise.
Width traceWidth(Layer layer, double current, double thickness, double thicknessMil, double riseC,
                 double ambientC, double length, double volts, double rho);

}  // namespace TraceFormulas
