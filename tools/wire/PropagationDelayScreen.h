#pragma once
#include "core/calculator/CalculatorScreen.h"

// How long a signal takes along a trace on an inner or outer board layer or
// in a medium of chosen permittivity.
class Calc7ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc7ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
