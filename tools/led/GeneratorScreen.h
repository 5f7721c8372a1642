#pragma once
// The LED circuit generator: N identical LEDs planned into parallel strings
// that each fit the supply, every string with its series resistor, drawn in
// a scroll area with the E-series (and, on request, exact) values and the
// power of one LED and of the whole circuit.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
class LedCircuitView;
namespace ohm {
class SegmentedControl;
class Slider;
class Switch;
}  // namespace ohm

class Calc10ViewControllerSub6IPAD : public CalculatorScreen {
public:
    explicit Calc10ViewControllerSub6IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void decodePicturesAhead() const override;
    void exampleButtonPressed() override;
    void modifyScrollView();
    void Calc10SliderValue01Changed(double value);
    void changeCalc10Segment01(int index);
    void changeCalc10Switch01(bool on);

    int ledCount() const { return n_; }  // value04, held to 0..60
    ohm::Slider* Calc10Slider01() const { return slider_; }
    ohm::SegmentedControl* Calc10Segment01() const { return segment_; }
    ohm::Switch* Calc10Switch01() const { return switch_; }
    QLabel* Calc10ErrorLabel() const { return error_; }
    QLabel* powerLabel() const { return power_; }
    QLabel* numberOfLEDsLabel() const { return countLabel_; }
    LedCircuitView* scrollView() const { return circuit_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    int n_ = 0;
    ohm::Slider* slider_ = nullptr;
    ohm::SegmentedControl* segment_ = nullptr;
    ohm::Switch* switch_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* power_ = nullptr;
    QLabel* countLabel_ = nullptr;
    LedCircuitView* circuit_ = nullptr;
};
