#include "tools/basics/formulas/StarDeltaFormulas.h"

#include <cmath>

namespace StarDeltaFormulas {

Triple starToDelta(double r1, double r2, double r3) {
    // Each delta side is S = R1R2 + R2R3 + R3R1 over the arm at the corner it
    // does not touch, written as Ra + Rb + Ra·Rb/Rc: the products overflow
    // near the largest double where the side does not.
    auto side = [](double a, double b, double c) {
        const double s = a * b + b * c + c * a;
        return std::isinf(s) && c != 0 ? a + b + a * (b / c) : s / c;
    };
    return {side(r1, r3, r2), side(r1, r2, r3), side(r2, r3, r1)};
}

Triple deltaToStar(double r1, double r2, double r3) {
    const double s = r1 + r2 + r3;
    // With a zero resistor the product is exactly zero; only S = 0 is 0/0.
    if (s == 0) return {NAN, NAN, NAN};
    // Near the largest double the products overflow where the arms do not:
    // there a quarter of each, and the ratio first.
    if (std::isinf(s) || std::isinf(r1 * r2) || std::isinf(r2 * r3) || std::isinf(r1 * r3)) {
        const double q = 0.25 * r1 + 0.25 * r2 + 0.25 * r3;
        return {r1 * (0.25 * r2 / q), r2 * (0.25 * r3 / q), r1 * (0.25 * r3 / q)};
    }
    return {r1 * r2 / s, r2 * r3 / s, r1 * r3 / s};
}

Triple convert(Direction d, const Triple& r) {
    return d == Direction::StarToDelta ? starToDelta(r[0], r[1], r[2]) : deltaToStar(r[0], r[1], r[2]);
}

Bounded withTolerances(Direction d, const Triple& r, const Triple& tolerance) {
    Bounded b;
    b.nominal = convert(d, r);
    for (int corner = 0; corner < 8; ++corner) {
        Triple moved{};
        for (int i = 0; i < 3; ++i) {
            const double t = (corner >> i) & 1 ? tolerance[i] : -tolerance[i];
            moved[i] = r[i] + r[i] * t;
        }
        const Triple v = convert(d, moved);
        for (int i = 0; i < 3; ++i) {
            if (corner == 0) {
                b.min[i] = b.max[i] = v[i];
            } else if (std::isnan(v[i]) || std::isnan(b.min[i])) {
                b.min[i] = b.max[i] = NAN;
            } else {
                b.min[i] = std::fmin(b.min[i], v[i]);
                b.max[i] = std::fmax(b.max[i], v[i]);
            }
        }
    }
    return b;
}

}  // namespace StarDeltaFormulas
