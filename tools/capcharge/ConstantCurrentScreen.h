#pragma once
// A capacitor charged by a transistor current source from 12 V: the bias
// values, the charging current, the voltage slope and the time to 11.6 V,
// with the silicon-range warning.
#include "core/calculator/CalculatorScreen.h"

class QLabel;

class Calc35ViewControllerSub4IPAD : public CalculatorScreen {
public:
    explicit Calc35ViewControllerSub4IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    QLabel* timeUntilFullyChargedLabel() const { return time_; }
    QLabel* warningTextView() const { return warning_; }
    QLabel* reachNote() const { return note_; }

protected:
    void viewDidLoad() override;

private:
    QLabel* time_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* note_ = nullptr;
};
