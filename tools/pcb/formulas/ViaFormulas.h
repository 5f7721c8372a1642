#pragma once
// Parasitics of a plated via and of a plane pair, and the coaxial line; SI
// units throughout.
namespace ViaFormulas {

inline constexpr double kCopperResistivity = 1.724e-8;     // Ω·m, annealed copper at 20 °C
inline constexpr double kVacuumPermittivity = 8.8541878128e-12;  // F/m
inline constexpr double kVacuumPermeability = 1.25663706212e-6;  // H/m

struct Via {
    double area;        // barrel cross-section, m²
    double resistance;  // Ω
    double inductance;  // H
    double capacitance; // F
};
// d hole, t plating, h board (dielectric) thickness, d1 pad, d2 antipad,
// er dielectric constant. Inductance 200 nH/m·h·(ln(4h/d) + 1) and pad
// capacitance 55.5 pF/m·er·h·d1/(d2 − d1), after Johnson and Graham.
Via via(double d, double t, double h, double d1, double d2, double er);

struct PlanePair {
    double capacitance, inductance;
};
// Two planes w wide, l long, h apart: the parallel-plate C and the L of the
// loop between them along l.
PlanePair planePair(double w, double l, double h, double er, double mur);

struct Coax {
    double z0;             // Ω
    double capPerFoot;     // pF/ft
    double indPerFoot;     // nH/ft
};
Coax coax(double di, double dout, double er);

}  // namespace ViaFormulas
