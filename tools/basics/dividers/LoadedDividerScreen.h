#pragma once
// The loaded voltage divider (the host's third segment): R1 from Vin to the
// output, R2 and the load RL from the output to ground.
#include "tools/basics/dividers/DividerScreen.h"

class Calc1ViewControllerSub3cIPAD : public DividerScreen {  // "C1S20"
public:
    explicit Calc1ViewControllerSub3cIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
