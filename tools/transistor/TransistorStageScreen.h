#pragma once
// The DC operating point of a common-emitter stage with emitter resistor,
// and the warning while it saturates.
#include "tools/transistor/TransistorScreen.h"

class Calc8ViewControllerSub1IPAD : public TransistorScreen {
public:
    explicit Calc8ViewControllerSub1IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QLabel* saturationLabel() const { return saturation_; }

protected:
    void viewDidLoad() override;

private:
    QLabel* saturation_ = nullptr;
    int saturationShown_ = -1;  // as last faded to; -1 before the first
};
