#pragma once
// Resistor colour bands and SMD codes. Values in ohms, tolerances as
// fractions. A value the code cannot show (not finite, not above 0, too
// small for the finest digit, too large for the white multiplier) gives
// no rings or band array, and the empty text for an SMD code.
#include <optional>
#include <string>

#include "tools/bands/formulas/ColourBands.h"

struct BandedDrawing;

class CreateResistor {
public:
    // What the drawn resistor shows (bands clear and names empty unless
    // forResistorMinValue <= value < 1 GΩ). Writes the ring keys
    // "4BandResistorCodeRing1".."4" or "5BandResistorCodeRing1".."5" that the
    // picker of the same band count starts from, in range or not; a value
    // with no rings at all leaves no ring keys, the tolerance always.
    static BandedDrawing for4BandTPTfromValue(double value, double withTolerance, double alphaForText,
                                              double forResistorMinValue);
    static BandedDrawing for5BandTPTfromValue(double value, double withTolerance, double alphaForText,
                                              double forResistorMinValue);

    // "4R7", "472"; "" outside 1 Ω to below 1 GΩ.
    static std::string for3DigitSMDfromValue(double value);
    // "4R70", "47R5", "4701"; "" outside 1 Ω to below 1 GΩ.
    static std::string for4DigitSMDfromValue(double value);

    // Rings of two digits; 0.01 Ω to 99 × 10^9 Ω.
    static std::optional<TwoDigitRings> do4BandCalculationWithValue(double value);
    // Rings of three digits; 0.01 Ω to 999 × 10^9 Ω.
    static std::optional<ThreeDigitRings> do5BandCalculationWithValue(double value);

    // The rings less one (digits as colour indexes, multiplier as exponent),
    // then the tolerance colour index (0 for a tolerance without a band).
    static std::optional<FourBands> get4BandRingValuesForValue(double value, double withTolerance);
    static std::optional<FiveBands> get5BandRingValuesForValue(double value, double withTolerance);

    // The value of a band array: multiplier exponents up to 9, 10 silver,
    // 11 gold; 0 for a larger multiplier or a digit outside 0..9.
    static double getResistorValueFrom4Bands(const FourBands& bands);
    static double getResistorToleranceFrom4Bands(const FourBands& bands);
    static double getResistorValueFrom5Bands(const FiveBands& bands);
    static double getResistorToleranceFrom5Bands(const FiveBands& bands);

    // Fill of a digit or multiplier ring 1..10; clear otherwise.
    static BandColour getColorForBand(int ring);
    // Fill of a tolerance band; nullopt for gold and silver (pictures) and
    // for a tolerance without a band.
    static std::optional<BandColour> getColorForTolerance(double tolerance);
    // Name of a ring value, or, unless andTolerance is -1, of the tolerance.
    static std::string getTextForBand(int ring, double andTolerance, bool german);
};
