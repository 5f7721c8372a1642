#pragma once
// Two 555 monostable stages in cascade: the tact button lights stage 1's LED
// for T1 = ln 3·R1·C1, its end lights stage 2's LED for T2 = ln 3·R2·C2.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
class QPushButton;

class Calc4ViewControllerSub10IPAD : public CalculatorScreen {
public:
    explicit Calc4ViewControllerSub10IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void tactButtonPressed();
    // 0 idle, 1 or 2 the stage whose LED is lit.
    int stage() const { return stage_; }
    bool ledLit(int stage) const;
    QPushButton* tactButton() const { return tact_; }
    double timing(int stage) const { return stage == 1 ? t1_ : t2_; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    void enter(int stage);
    QLabel* led1_ = nullptr;
    QLabel* led2_ = nullptr;
    QPushButton* tact_ = nullptr;
    ohm::ScreenTimer* timer_ = nullptr;
    double t1_ = 0, t2_ = 0;
    int stage_ = 0;
};
