#pragma once
// Closest E-series resistor: for one resistance the standard values just
// below and above it in E6 .. E96, their distances in percent, and the
// series that hold the value itself.
#include "core/calculator/CalculatorScreen.h"

class QLabel;

class Calc1ViewControllerSub9IPAD : public CalculatorScreen {  // "C1S9"
public:
    explicit Calc1ViewControllerSub9IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QLabel* availabilityLine() const { return availability_; }

protected:
    void loadScreenKeys() override;

private:
    QLabel* availability_ = nullptr;
};
