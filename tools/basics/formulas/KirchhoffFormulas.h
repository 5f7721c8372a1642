#pragma once
// The fixed network of the Kirchhoff's-laws screens: a source U with its
// internal resistance RIN drives R1 and, parallel to it, the chain R2,
// R3 || RL, R4. Ohms, volts, amperes, watts.
#include <array>

namespace KirchhoffFormulas {

constexpr double kSourceResistance = 10.0;  // RIN
constexpr double kLoadResistance = 10e3;    // RL

// The six elements in the order the screens list them.
enum Element { RIN, R1, R2, R3, R4, RL, ElementCount };

struct Network {
    std::array<double, ElementCount> voltage{};
    std::array<double, ElementCount> current{};
    std::array<double, ElementCount> power{};
};

// A zero resistor is a short that carries a finite current: a branch
// without resistance takes what the junction leaves over. With R1 and the
// whole chain both zero the source is shorted behind RIN and the split is
// undefined: every value is NaN. U = 0 gives zeros everywhere.
Network solve(double r1, double r2, double r3, double r4, double u);

}  // namespace KirchhoffFormulas
