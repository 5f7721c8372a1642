#pragma once
#include "core/calculator/CalculatorScreen.h"

class QLabel;
namespace ohm {
class SegmentedControl;
}

// The cross-section a cable needs, a conductor's resistance and a cable's
// voltage drop, for a material from the list or a typed resistivity.
class Calc26ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc26ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;

    // Section 2 (field 4) is 1, section 3 (field 6) is 2.
    ohm::SegmentedControl* inputTypeSegment(int section) const { return section == 1 ? segment1_ : segment2_; }
    QLabel* outOfRangeLabel(int section) const { return section == 1 ? range1_ : range2_; }
    void changeValueInputTypeSegment(int section, int type);

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;
    void presentMacUnitPopover(QPushButton* button, int field) override;

private:
    void applyInputType(int section, bool writeDefault);
    int type(int section) const { return section == 1 ? type1_ : type2_; }
    ohm::SegmentedControl* segment1_ = nullptr;
    ohm::SegmentedControl* segment2_ = nullptr;
    QLabel* range1_ = nullptr;
    QLabel* range2_ = nullptr;
    int type1_ = 0, type2_ = 0;  // 0 gauge, 1 diameter, 2 area
};
