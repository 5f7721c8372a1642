#pragma once
// The via, plane-pair and coaxial-cable screens of the PCB tools.
#include "tools/pcb/WarningScreen.h"

class Calc5ViewControllerSub8IPAD : public WarningScreen {  // via parasitics, "C5S8"
public:
    explicit Calc5ViewControllerSub8IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};

class Calc5ViewControllerSub9IPAD : public CalculatorScreen {  // plane pair, "C5S9"
public:
    explicit Calc5ViewControllerSub9IPAD(QWidget* parent = nullptr);
    void doCalculation() override;

protected:
};

class Calc5ViewControllerSub10IPAD : public WarningScreen {  // coaxial cable, "C5S10"
public:
    explicit Calc5ViewControllerSub10IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    // The inductance starts in nH/ft.
    void exampleButtonPressed() override;
};
