#pragma once
// The rise time a load switch needs so that charging a capacitive load stays
// below an inrush current, with the switch's output voltage, load current
// and drop, an advice sentence and the load-switch range warnings.
#include "core/calculator/CalculatorScreen.h"

class QLabel;

class Calc35ViewControllerSub3IPAD : public CalculatorScreen {
public:
    explicit Calc35ViewControllerSub3IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    QLabel* infoTextView() const { return info_; }
    QLabel* warningTextView() const { return warning_; }

protected:
    void viewDidLoad() override;

private:
    QLabel* info_ = nullptr;
    QLabel* warning_ = nullptr;
};
