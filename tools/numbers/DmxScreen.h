#pragma once
// The DMX DIP-switch calculator: a start address typed in decimal, shown
// as ten DIP switches (switch i is bit i) that a click flips, with rows of
// step buttons; addresses outside 1..512 show a warning instead.
#include <array>

#include "core/calculator/CalculatorScreen.h"

class QLabel;
class QPushButton;
namespace ohm {
class SegmentedControl;
}

class Calc12ViewControllerSub2IPAD : public CalculatorScreen {
    Q_OBJECT
public:
    explicit Calc12ViewControllerSub2IPAD(QWidget* parent = nullptr);
    void decodePicturesAhead() const override;  // with the switch's

    void doCalculation() override;
    void exampleButtonPressed() override;

    void buttonClicked(int switchIndex);
    // Upper row (0: -8 .. +8) or lower row (1: -128 .. +128).
    void segmentClicked(int row, int segment);

    int64_t address() const;
    QLabel* valueLabel() const { return valueLabel_; }
    // Switch i's knob, or null while no switch is drawn.
    QLabel* knob(int i) const;
    QWidget* tapArea(int i) const;
    ohm::SegmentedControl* stepRow(int row) const { return row == 0 ? upper_ : lower_; }

protected:
    void loadScreenKeys() override;

private:
    void buildExtras();
    void buildSwitch();
    void setAddress(int64_t address);

    QWidget* holder_ = nullptr;
    QLabel* base_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    std::array<QLabel*, 10> knobs_{};
    std::array<QPushButton*, 10> taps_{};
    ohm::SegmentedControl* upper_ = nullptr;
    ohm::SegmentedControl* lower_ = nullptr;
};
