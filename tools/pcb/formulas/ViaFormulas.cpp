#include "tools/pcb/formulas/ViaFormulas.h"

#include <cmath>
#include <numbers>

namespace ViaFormulas {

Via via(double d, double t, double h, double d1, double d2, double er) {
    Via v{0, 0, 0, 0};
    v.area = t * ((d + t) * std::numbers::pi);  // ring of inner d, outer d + 2t
    v.resistance = h * kCopperResistivity / v.area;
    // ln(4h/d) from the logarithms: 4h overflows where the inductance does not.
    const double lnTerm = std::log(h) - std::log(d) + std::log(4.0) + 1;
    // h·ln h goes to 0 with h: no board, no inductance. "∞" only for a hole
    // of no width or an antipad equal to its pad; any other is beyond doubles.
    v.inductance = h == 0       ? Checked(0)
                   : lnTerm < 0 ? Checked::none(kBoardTooThin)
                                : Domain::finiteOrBeyond(h * 200e-9 * lnTerm, d == 0);
    v.capacitance = d2 < d1 ? Checked::none(kAntipadNotLarger)
                            : Domain::finiteOrBeyond(er * 55.5e-12 * h * d1 / (d2 - d1), d2 == d1);
    if (er < 1) v.capacitance = Checked::none(kPermittivityBelowOne);
    return v;
}

PlanePair planePair(double w, double l, double h, double er, double mur) {
    // "∞" only for planes with no gap (C) or of no width (L); any other is beyond doubles.
    return {er < 1 ? Checked::none(kPermittivityBelowOne) : Domain::finiteOrBeyond(er * kVacuumPermittivity * w * l / h, h == 0),
            kVacuumPermeability * mur * h * l / w};
}

Coax coax(double di, double dout, double er) {
    if (!(di <= dout) || dout == 0) return {Checked::none(kInnerNotSmaller), Checked::none(kInnerNotSmaller), Checked::none(kInnerNotSmaller)};
    const double x = std::log10(dout) - std::log10(di);  // no overflow of the ratio
    const Checked l = 140.4 * x;
    if (er < 1) return {Checked::none(kPermittivityBelowOne), Checked::none(kPermittivityBelowOne), l};
    return {138 / std::sqrt(er) * x, Domain::finiteOrBeyond(er * 7.354 / x, x == 0), l};
}

}  // namespace ViaFormulas
