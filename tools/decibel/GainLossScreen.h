#pragma once
#include "core/calculator/CalculatorScreen.h"

// Gain or loss from two voltages or two powers, and the ratios of a gain.
class Calc32ViewControllerSub2IPAD : public CalculatorScreen {
public:
    explicit Calc32ViewControllerSub2IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
