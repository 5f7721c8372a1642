#include "tools/basics/formulas/KirchhoffFormulas.h"

#include <cmath>

namespace KirchhoffFormulas {

Network solve(double r1, double r2, double r3, double r4, double u) {
    Network n;
    // Parallel pairs and divider ratios as reciprocals and fractions: the
    // plain products overflow long before the values they stand for do.
    const double r3l = r3 == 0 ? 0.0 : 1.0 / (1.0 / r3 + 1.0 / kLoadResistance);
    const double chain = r2 + r3l + r4;
    if (r1 == 0 && chain == 0) {
        n.voltage.fill(NAN);
        n.current.fill(NAN);
        n.power.fill(NAN);
        return n;
    }
    // R1 || chain; a zero side shorts the pair to exactly 0.
    const double req = (r1 == 0 || chain == 0) ? 0.0 : 1.0 / (1.0 / r1 + 1.0 / chain);
    const double ur1 = u * (req / (req + kSourceResistance));
    const double urin = u * (kSourceResistance / (req + kSourceResistance));
    const double irin = urin / kSourceResistance;

    // Ohm's law where the branch has resistance, the junction's remainder
    // where it is a short, so the current law holds in both cases.
    double ir1 = 0;
    double ichain = 0;
    if (r1 != 0) {
        ir1 = ur1 / r1;
        ichain = chain != 0 ? ur1 / chain : irin - ir1;
    } else {
        ichain = ur1 / chain;
        ir1 = irin - ichain;
    }
    const double ur2 = r2 * ichain;
    const double ur4 = r4 * ichain;
    // What the chain leaves for the R3 || RL pair, so the voltage law holds;
    // a shorted pair has none, not a rounding remainder.
    // Every element of this network carries its share the way the source
    // drives it: a remainder of the other sign is rounding, and is none.
    const auto sameWay = [u](double v) { return v * u < 0 ? 0.0 : v; };
    const double ur3 = r3l == 0 ? 0.0 : sameWay((ur1 - ur2) - ur4);
    const double irl = ur3 / kLoadResistance;
    const double ir3 = sameWay(ichain - irl);

    n.voltage = {urin, ur1, ur2, ur3, ur4, ur3};
    n.current = {irin, ir1, ichain, ir3, ichain, irl};
    for (int e = 0; e < ElementCount; ++e) n.power[e] = n.voltage[e] * n.current[e];
    return n;
}

}  // namespace KirchhoffFormulas
