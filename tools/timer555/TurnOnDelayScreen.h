#pragma once
// The 555 as a turn-on delay: after the supply switch goes on, the LED
// lights T = R·C·ln 3 later, in real time; any recalculation switches the
// supply off. A warning shows for capacitors from 99 µF.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
class QPushButton;

class Calc4ViewControllerSub11IPAD : public CalculatorScreen {
public:
    explicit Calc4ViewControllerSub11IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void decodePicturesAhead() const override;

    void SwitchButtonTouchUpInside();
    bool supplyOn() const { return on_; }
    bool ledLit() const { return ledLit_; }
    QPushButton* switchButton() const { return switch_; }
    QLabel* warningLabel() const { return warning_; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    void setSupply(bool on);
    void setLED(bool on);
    void rest();

    double timing01_ = 0;
    bool on_ = false;
    bool ledLit_ = false;
    int switchShows_ = -1;  // the supply state the switch's icon shows, -1 none yet
    QLabel* led_ = nullptr;
    QLabel* warning_ = nullptr;
    QPushButton* switch_ = nullptr;
    ohm::ScreenTimer* timer_ = nullptr;
};
