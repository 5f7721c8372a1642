#include "tools/pcb/formulas/ViaFormulas.h"

#include <cmath>
#include <numbers>

namespace ViaFormulas {

Via via(double d, double t, double h, double d1, double d2, double er) {
    Via v{0, 0, 0, 0};
    v.area = t * ((d + t) * std::numbers::pi);  // ring of inner d, outer d + 2t
    v.resistance = h * kCopperResistivity / v.area;
    const double lnTerm = std::log(h * 4 / d) + 1;
    // h·ln h goes to 0 with h: no board, no inductance.
    v.inductance = h == 0 ? Checked(0) : Checked(h * 200e-9 * lnTerm).unless(lnTerm < 0, kBoardTooThin);
    v.capacitance = Checked(er * 55.5e-12 * h * d1 / (d2 - d1)).unless(d2 < d1, kAntipadNotLarger);
    if (er < 1) v.capacitance = Checked::none(kPermittivityBelowOne);
    return v;
}

PlanePair planePair(double w, double l, double h, double er, double mur) {
    return {Checked(er * kVacuumPermittivity * w * l / h).unless(er < 1, kPermittivityBelowOne),
            kVacuumPermeability * mur * h * l / w};
}

Coax coax(double di, double dout, double er) {
    if (!(di <= dout) || dout == 0) return {Checked::none(kInnerNotSmaller), Checked::none(kInnerNotSmaller), Checked::none(kInnerNotSmaller)};
    const double x = std::log10(dout) - std::log10(di);  // no overflow of the ratio
    const Checked l = 140.4 * x;
    if (er < 1) return {Checked::none(kPermittivityBelowOne), Checked::none(kPermittivityBelowOne), l};
    return {138 / std::sqrt(er) * x, er * 7.354 / x, l};
}

}  // namespace ViaFormulas
