#pragma once
// The 555 as a comparator with hysteresis: R1 and R2 divide VIN, the LED
// lights when the divider voltage reaches 2/3 VIN, goes dark at 1/3 VIN and
// holds between; the held state survives leaving and restarting.
#include "core/calculator/CalculatorScreen.h"

class QLabel;

class Calc4ViewControllerSub5IPAD : public CalculatorScreen {
public:
    explicit Calc4ViewControllerSub5IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    bool held() const { return held_; }
    QLabel* led() const { return led_; }
    // Beside the inputs: a supply past the NE555's recommended range.
    QLabel* supplyWarning() const { return supplyWarning_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void showLED();
    bool held_ = false;
    QLabel* led_ = nullptr;
    QLabel* supplyWarning_ = nullptr;
};
