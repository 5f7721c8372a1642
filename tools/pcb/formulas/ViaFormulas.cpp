#include "tools/pcb/formulas/ViaFormulas.h"

#include <cmath>
#include <numbers>

namespace ViaFormulas {

Via via(double d, double t, double h, double d1, double d2, double er) {
    Via v{};
    v.area = t * ((d + t) * std::numbers::pi);  // ring of inner d, outer d + 2t
    v.resistance = h * kCopperResistivity / v.area;
    v.inductance = h * 200e-9 * (std::log(h * 4 / d) + 1);
    v.capacitance = er * 55.5e-12 * h * d1 / (d2 - d1);
    return v;
}

PlanePair planePair(double w, double l, double h, double er, double mur) {
    return {er * kVacuumPermittivity * w * l / h, kVacuumPermeability * mur * h * l / w};
}

Coax coax(double di, double dout, double er) {
    const double x = std::log10(dout / di);
    return {138 / std::sqrt(er) * x, er * 7.354 / x, 140.4 * x};
}

}  // namespace ViaFormulas
