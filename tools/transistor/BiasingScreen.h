#pragma once
// Voltage divider biasing of a common-emitter stage, with the base-emitter
// voltage from the diode equation at the given temperature.
#include "tools/transistor/TransistorScreen.h"

class Calc8ViewControllerSub4IPAD : public TransistorScreen {
public:
    explicit Calc8ViewControllerSub4IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QLabel* sciLabel() const { return sci_; }
    QLabel* temperatureWarning() const { return warning_; }
    // "0.###E+0" of a value: 1E-16, 2.5E+3.
    static QString exponentText(double v);

protected:
    void viewDidLoad() override;

private:
    QLabel* sci_ = nullptr;
    QLabel* warning_ = nullptr;
};
