#pragma once
// Two resistors, capacitors or inductors joined in series or in parallel:
// the total, its bounds under the parts' tolerances and the total's
// neighbours in an E series. Values in ohms, farads or henries.
#include <string>

#include "core/values/Domain.h"

namespace NetworkFormulas {

// How two parts combine: their values add (resistors and inductors in
// series, capacitors in parallel) or their reciprocals add (resistors and
// inductors in parallel, capacitors in series).
enum class Combination { Sum, Reciprocal };
enum class Component { Resistor, Capacitor, Inductor };

struct Totals {
    Checked total = 0.0;
    Checked min = 0.0;  // both parts at their lower limits
    Checked max = 0.0;  // both parts at their upper limits
};

// a + b, or 1 / (1/a + 1/b) where a part of 0 makes the total 0.
double combine(Combination c, double a, double b);
// Each tolerance (a fraction) acts on its own part only; a sum past the
// largest double is none, with the reason.
Totals totals(Combination c, double v1, double t1, double v2, double t2);

struct Neighbours {
    double lower = 0;   // largest series value strictly below, 0 when none
    double higher = 0;  // smallest series value strictly above, 0 when none
    bool operator==(const Neighbours&) const = default;
};
// A value that is itself in the series gets the values on either side.
Neighbours neighbours(Component c, double total, const std::string& series);

// The series of a stored list row 0..4 ("E6" .. "E96"); a row outside the
// list takes the nearest end.
const char* seriesForRow(int row);
// The list row of a series name; -1 for a name the list does not hold.
int rowForSeries(const std::string& series);

}  // namespace NetworkFormulas
