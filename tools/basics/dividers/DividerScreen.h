#pragma once
// What the divider screens add to the template: results that may be
// undefined for degenerate inputs, and value labels over a circuit.
#include "core/calculator/CalculatorScreen.h"

class DividerScreen : public CalculatorScreen {
public:
    using CalculatorScreen::CalculatorScreen;

protected:
    // An undefined value (0/0) shows nothing; an unbounded one "∞".
    void showValue(int t, double v);
    // "%.2f" and the automatic unit of a voltage, current or resistance, as over a circuit.
    static QString voltageLabel(double v);
    static QString currentLabel(double i);
    static QString resistanceLabel(double r);
};
