#pragma once
// Printed-board conductors: the current relation of IPC-2221 for the least
// width, the resistance of a trace and the least spacing for a voltage.
#include "core/values/Domain.h"
#include "core/values/Units.h"

namespace TraceFormulas {

enum class Layer { External, Internal };

inline constexpr double kMetresPerMil = Units::kInch / 1000;  // as the keyboards read a mil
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

// The relation is a fit to the IPC-2221 charts, which cover up to 35 A on an
// outer layer (17.5 A inside), a rise up to 100 °C and widths up to 400 mil
// (10 mm); beyond them it gives numbers no chart stands behind (KiCad's
// calculator, after IPC-2221, names the same range).
inline constexpr double kChartAmpsExternal = 35, kChartAmpsInternal = 17.5;
inline constexpr double kChartRise = 100, kChartWidth = 400 * kMetresPerMil;
inline constexpr DomainWarning kNoRise{"noRise", "With no temperature rise allowed, no trace width carries a current.",
                                       "Ohne zulässigen Temperaturanstieg trägt keine Leitungsbreite einen Strom."};
inline constexpr DomainWarning kNoCurrent{"noCurrent", "With no current, the trace needs no width.",
                                          "Ohne Strom braucht die Leitung keine Breite."};
inline constexpr DomainWarning kNoCopper{"noCopper", "A copper thickness of 0 carries no current.",
                                         "Eine Kupferdicke von 0 trägt keinen Strom."};
inline constexpr DomainWarning kBeyondCharts{
    "beyondCharts",
    "Outside the IPC-2221 charts: they cover up to 35 A outside (17.5 A inside), a rise up to 100 °C and widths up "
    "to 400 mil (10 mm).",
    "Außerhalb der Diagramme der IPC-2221: sie reichen bis 35 A außen (17,5 A innen), einen Anstieg bis 100 °C und "
    "Breiten bis 400 mil (10 mm)."};

struct Width {
    Checked width = 0.0, resistance = 0.0, drop = 0.0, loss = 0.0;
    double spacing = 0;
};
// The trace-width screens: the trace runs at ambient plus rise.
Width traceWidth(Layer layer, double current, double thickness, double thicknessMil, double riseC,
                 double ambientC, double length, double volts, double rho);

}  // namespace TraceFormulas
