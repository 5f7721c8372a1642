#pragma once
// The 555 as a free-running multivibrator: R1, R2 and C set the high and low
// times, duty cycle and frequency; a diode across R2 charges through R1
// alone. LED1 blinks with the computed times: dark for tH, lit for tL.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
namespace ohm {
class FitPicture;
class Switch;
}

class Calc4ViewControllerSub3IPAD : public CalculatorScreen {
public:
    explicit Calc4ViewControllerSub3IPAD(QWidget* parent = nullptr);
    void doCalculation() override;

    void diodeSwitchChanged(bool on);
    bool diodeOn() const { return diode_; }
    bool ledLit() const { return ledLit_; }
    ohm::Switch* diodeSwitch() const { return switch_; }
    QLabel* diodeView() const { return diodeView_; }

    void decodePicturesAhead() const override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    void restartChain();
    void setLED(bool on);
    void showDiode();

    bool diode_ = true;
    bool ledLit_ = false;
    double timing01_ = 0, timing02_ = 0;
    ohm::ScreenTimer* timer01_ = nullptr;
    ohm::ScreenTimer* timer02_ = nullptr;
    ohm::Switch* switch_ = nullptr;
    QLabel* led_ = nullptr;
    QLabel* diodeView_ = nullptr;
    ohm::FitPicture* formula_ = nullptr;
};
