#pragma once
// A capacitor charged through a resistor: the initial current, τ, the power
// in R at the start, the voltage after a charge time, the charge and the
// energy at the full voltage.
#include "core/calculator/CalculatorScreen.h"

class Calc35ViewControllerSub2IPAD : public CalculatorScreen {
public:
    explicit Calc35ViewControllerSub2IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
