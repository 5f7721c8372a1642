#pragma once
#include "core/calculator/CalculatorScreen.h"

class QLabel;
namespace ohm {
class ScreenTimer;
}

// VSWR, reflection coefficient, return loss and mismatch loss, four ways.
class Calc32ViewControllerSub5IPAD : public CalculatorScreen {
public:
    explicit Calc32ViewControllerSub5IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QLabel* rangeLabel() const { return rangeLabel_; }

protected:
    void viewDidLoad() override;

private:
    void doRangeLabelAnimation();
    QLabel* rangeLabel_ = nullptr;
    ohm::ScreenTimer* rangeTimer_ = nullptr;
};
