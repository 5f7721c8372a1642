#pragma once
// [screen-class]
#include "core/calculator/CalculatorScreen.h"

namespace ohm {
class SegmentedControl;
}

// The power a load takes from the voltage across it and the current through
// it, for DC or for an AC sine given by its peaks.
class LoadPowerScreen : public CalculatorScreen {
public:
    explicit LoadPowerScreen(QWidget* parent = nullptr);
    void viewDidLoad() override;
    void doCalculation() override;
    ohm::SegmentedControl* kind() const { return kind_; }

protected:
    void loadScreenKeys() override;

private:
    ohm::SegmentedControl* kind_ = nullptr;
};
// [screen-class]
