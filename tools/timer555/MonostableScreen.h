#pragma once
// The 555 as a one-shot: R and C set how long the output stays high after a
// trigger; the trigger button lights the output LED for that time, in real
// time, and a new trigger starts the time afresh.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
class QPushButton;

class Calc4ViewControllerSub1IPAD : public CalculatorScreen {
public:
    explicit Calc4ViewControllerSub1IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    // Loading the example darkens a lit LED; a running pulse only darkens it again.
    void exampleButtonPressed() override;

    // The trigger: lights the LED and (re)starts the pulse of the last T.
    void tactButtonPressed();
    bool ledLit() const { return ledLit_; }
    double timing() const { return timing01_; }
    QPushButton* triggerButton() const { return trigger_; }
    QLabel* led() const { return led_; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    void setLED(bool on);
    void rest();

    double timing01_ = 0;
    bool ledLit_ = false;
    QLabel* led_ = nullptr;
    QPushButton* trigger_ = nullptr;
    ohm::ScreenTimer* pulse_ = nullptr;
};
