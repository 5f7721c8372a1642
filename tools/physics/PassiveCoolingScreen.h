#pragma once
#include "core/calculator/CalculatorScreen.h"

// Most power a component sheds through an ideal heat sink, and the PCB
// copper that sheds an expected power.
class Calc31ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc31ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
