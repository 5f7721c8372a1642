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
    // A value with a power of ten, up to three places: 1e-16, 2.5e3.
    static QString exponentText(double v);

protected:
    void viewDidLoad() override;

private:
    QLabel* sci_ = nullptr;
    // What the exponent line was made from: IS changes on few keys.
    struct SciShown {
        bool made = false;
        QString text, unit;
        double value = 0;
    } sciShown_;
    QLabel* warning_ = nullptr;
};
