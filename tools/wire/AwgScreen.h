#pragma once
#include "core/calculator/CalculatorScreen.h"

namespace ohm {
class SegmentedControl;
}

// A wire's gauge and current from its diameter or area; a gauge's diameter,
// area and current.
class Calc27ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc27ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    ohm::SegmentedControl* inputTypeSegment() const { return segment_; }
    void changeValueInputTypeSegment(int index);

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;
    OwnReading readOwnNotation(int k, const QString& text) const override;

private:
    void textFieldSpecialCaseHandling();
    void showCurrent(int t, double amps, bool inTables);
    ohm::SegmentedControl* segment_ = nullptr;
    int mode_ = 0;  // 0 diameter, 1 area
};
