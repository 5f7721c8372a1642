#pragma once
// What the star-delta, pad and Kirchhoff screens share in showing values:
// a result without a value (0/0) stays empty instead of reading "NaN", and
// the texts laid over a circuit always have two decimals in the automatic
// prefix.
#include <string>

#include "core/keyboards/CalculatorScreen.h"

class ValueTextScreen : public CalculatorScreen {
public:
    using CalculatorScreen::CalculatorScreen;

protected:
    // setResult, but empty for a value that is not a number.
    void showResult(int t, double value);
};

// "%.2f %@" of a value scaled to its automatic prefix ("2.78 kΩ"); "∞ Ω"
// for an infinite value and empty for one that is not a number.
QString fixedTwo(double value, Quantity quantity);
