#pragma once
// What the star-delta, pad and Kirchhoff screens share in showing values:
// a result without a value (0/0) stays empty instead of reading "NaN", and
// the texts laid over a circuit always have two decimals in the automatic
// prefix.
#include <optional>
#include <string>

#include "core/calculator/CalculatorScreen.h"

class ValueTextScreen : public CalculatorScreen {
public:
    using CalculatorScreen::CalculatorScreen;

protected:
    // setResult, but empty for a value that is not a number.
    void showResult(int t, const Checked& value);
    // A generic keyboard field's factor as its displayed unit says (a saved
    // calculation carries the unit but not the factor), or always 1 for a
    // field without units; an unknown unit keeps the stored factor.
    void syncGenericFactor(int k, bool unitless = false);
};

// The factor of a displayed unit to its base unit ("kΩ" 1000, "mV" 0.001).
std::optional<double> unitFactorOf(const QString& unit);

// "%.2f %@" of a value scaled to its automatic prefix ("2.78 kΩ"); "∞ Ω"
// for an infinite value and empty for one that is not a number.
QString fixedTwo(double value, Quantity quantity);
// The same in UTF-8, for a text built in one piece.
std::string fixedTwoText(double value, Quantity quantity);
