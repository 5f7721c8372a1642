#pragma once
// Capacitor colour bands and codes, worked in picofarads. Capacitances in
// farads, tolerances as fractions, voltages in volts. Codes start at 10 pF;
// a value the code cannot show gives no rings or band array and "".
#include <optional>
#include <string>

#include "tools/bands/formulas/ColourBands.h"

struct BandedDrawing;

class CreateCapacitor {
public:
    // The drawn capacitor, 10 pF to below 1 mF; writes the
    // "4BandCapacitorCodeRing…" or "5BandCapacitorCodeRing…" keys (see CreateResistor).
    static BandedDrawing for4BandTPTfromValue(double value, double withTolerance);
    static BandedDrawing for5BandTPTfromValue(double value, double withTolerance, double withVoltage);

    // "472"; below 10 pF "479" (×0.1) and "478" (×0.01); "" outside 0.1 pF
    // to below 1 mF.
    static std::string for3DigitSMDfromValue(double value);
    // "M", "K", "J", "G", "F", "D" or "" (other tolerances, or no code).
    static std::string toleranceFor3DigitSMDfromValue(double value, double forTolerance);
    // "47R5", "4701"; "" outside 10 pF to below 1 mF.
    static std::string for4DigitSMDfromValue(double value);
    static std::string toleranceFor4DigitSMDfromValue(double value, double forTolerance);

    // Two digits and the multiplier of p picofarads (the same for both band counts).
    static std::optional<TwoDigitRings> do4BandCalculationWithValue(double picofarads);
    static std::optional<TwoDigitRings> do5BandCalculationWithValue(double picofarads);

    // Digits, exponent (of picofarads), tolerance index (0 also for a
    // tolerance without a band) and, for five bands, the voltage index
    // (-1 for a voltage other than 100, 250, 400, 630 V).
    static std::optional<FourBands> get4BandRingValuesForValue(double value, double withTolerance);
    static std::optional<FiveBands> get5BandRingValuesForValue(double value, double withTolerance,
                                                               double withVoltage);

    // Farads of a band array; 0 for a multiplier past gold or a digit outside 0..9.
    static double getCapacitorValueFrom4Bands(const FourBands& bands);
    static double getCapacitorValueFrom5Bands(const FiveBands& bands);
    static double getCapacitorToleranceFrom4Bands(const FourBands& bands);
    static double getCapacitorToleranceFrom5Bands(const FiveBands& bands);
    static double getCapacitorVoltageFrom5Bands(const FiveBands& bands);
};
