#pragma once
// Current divider: R1 and R2 in parallel across a voltage; the total and
// branch currents, the total's band under the tolerances, the powers.
#include "tools/basics/dividers/DividerScreen.h"

class Calc1ViewControllerSub4IPAD : public DividerScreen {  // "C1S4"
public:
    explicit Calc1ViewControllerSub4IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void decodePicturesAhead() const override;

protected:
    void loadScreenKeys() override;

private:
    bool built_ = false;
};
