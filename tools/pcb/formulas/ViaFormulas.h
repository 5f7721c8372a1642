#pragma once
// Parasitics of a plated via and of a plane pair, and the coaxial line; SI
// units throughout.
#include "core/values/Domain.h"

namespace ViaFormulas {

// The screens show the reason themselves: these only name it.
inline constexpr DomainWarning kAntipadNotLarger{"antipadNotLarger", "", ""};
inline constexpr DomainWarning kInnerNotSmaller{"innerNotSmaller", "", ""};
inline constexpr DomainWarning kBoardTooThin{
    "boardTooThin", "The via inductance needs a board thicker than about a tenth of the hole diameter.",
    "Die Via-Induktivität braucht eine Platine dicker als etwa ein Zehntel des Bohrdurchmessers."};
inline constexpr const DomainWarning& kPermittivityBelowOne = Domain::kPermittivityBelowOne;

inline constexpr double kCopperResistivity = 1.724e-8;     // Ω·m, annealed copper at 20 °C
inline constexpr double kVacuumPermittivity = 8.8541878128e-12;  // F/m
inline constexpr double kVacuumPermeability = 1.25663706212e-6;  // H/m

struct Via {
    double area;          // barrel cross-section, m²
    double resistance;    // Ω
    Checked inductance;   // H
    Checked capacitance;  // F
};
// d hole, t plating, h board (dielectric) thickness, d1 pad, d2 antipad,
// er dielectric constant. Inductance 200 nH/m·h·(ln(4h/d) + 1) and pad
// capacitance 55.5 pF/m·er·h·d1/(d2 − d1), after Johnson and Graham. An
// antipad no larger than its pad has no capacitance (equal: unbounded);
// below h = d/(4e) the inductance formula turns negative and holds no more.
Via via(double d, double t, double h, double d1, double d2, double er);

struct PlanePair {
    Checked capacitance;  // none for εr below 1
    double inductance;
};
// Two planes w wide, l long, h apart: the parallel-plate C and the L of the
// loop between them along l.
PlanePair planePair(double w, double l, double h, double er, double mur);

struct Coax {
    Checked z0;          // Ω
    Checked capPerFoot;  // pF/ft
    Checked indPerFoot;  // nH/ft
};
// The inner conductor must be thinner than the outer one (equal: a line of
// no impedance and unbounded capacitance) and εr at least 1.
Coax coax(double di, double dout, double er);

}  // namespace ViaFormulas
