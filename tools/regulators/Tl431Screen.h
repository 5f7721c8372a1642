#pragma once
// TL431 shunt regulator behind a 100-ohm series resistor.
#include "tools/regulators/RegulatorScreen.h"

class Calc23ViewControllerSub7IPAD : public RegulatorScreen {
public:
    explicit Calc23ViewControllerSub7IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
