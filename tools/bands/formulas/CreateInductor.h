#pragma once
// Inductor colour bands and SMD code, worked in microhenries. Inductances
// in henries, tolerances as fractions (the capacitor colours: black is 20 %).
// A value the code cannot show gives no rings or band array and "".
#include <optional>
#include <string>

#include "tools/bands/formulas/ColourBands.h"

struct BandedDrawing;

class CreateInductor {
public:
    // The drawn inductor, 10 nH to below 1 H; writes the "4BandInductorCodeRing…" keys.
    static BandedDrawing for4BandTPTfromValue(double value, double withTolerance);

    // Three characters as the code reader takes them: "R01", "R47", "4R7",
    // "472"; "" outside 10 nH to below 1 kH and for 11..99 nH other than
    // whole tens (no three-character code holds them).
    static std::string for3DigitSMDfromValue(double value);

    // Rings of u microhenries taken to 0.01 µH; below 10 µH the multiplier
    // is gold or silver.
    static std::optional<TwoDigitRings> do4BandCalculationWithValue(double microhenries);

    static std::optional<FourBands> get4BandRingValuesForValue(double value, double withTolerance);

    // Henries of a band array; 0 for a multiplier past gold or a digit outside 0..9.
    static double getInductorValueFrom4Bands(const FourBands& bands);
    static double getInductorToleranceFrom4Bands(const FourBands& bands);
};
