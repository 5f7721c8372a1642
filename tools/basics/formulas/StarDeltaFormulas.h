#pragma once
// Star (Y) and delta networks of three resistors turned into each other,
// with the bounds that the resistors' tolerances allow. Values in ohms,
// tolerances as fractions (0.05 for 5 %).
#include <array>

namespace StarDeltaFormulas {

// Three resistors in the order the screens show them.
using Triple = std::array<double, 3>;

enum class Direction {
    StarToDelta,  // arms R1 (A), R2 (B), R3 (C) -> RAC, RAB, RBC
    DeltaToStar,  // R1 (A-C), R2 (A-B), R3 (B-C) -> RA, RB, RC
};

// A zero star arm opens the delta side opposite it (+infinity); two or three
// zero arms leave the sides they divide by zero undefined (NaN).
Triple starToDelta(double r1, double r2, double r3);
// A zero delta resistor makes the two star arms at its ends zero; three zero
// resistors leave every arm undefined (NaN).
Triple deltaToStar(double r1, double r2, double r3);
Triple convert(Direction d, const Triple& r);

struct Bounded {
    Triple nominal{};
    Triple min{};
    Triple max{};
};

// The lowest and highest value of each result over the eight corners of the
// tolerance box (each resistor at its lower or upper limit on its own): a
// result may fall as one input rises, so taking all inputs low together is
// not the worst case. A corner without a value makes that bound NaN.
Bounded withTolerances(Direction d, const Triple& r, const Triple& tolerance);

}  // namespace StarDeltaFormulas
