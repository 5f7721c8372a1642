#pragma once
#include "core/calculator/CalculatorScreen.h"

class QLabel;
namespace ohm {
class FitPicture;
class SegmentedControl;
}

// R, I, U and P: the two fields typed last (or the pair chosen on the
// segments) give the other two, written back into their own fields.
class Calc13ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc13ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;

    ohm::SegmentedControl* calculationTypeSegment() const { return segment_; }
    QLabel* explanationLabel() const { return explanation_; }
    QLabel* highlightPicture() const;
    void changeCalculationTypeSegment(int index);
    // Whether field k is a given one (black) or computed (dark red).
    bool isComputed(int k) const;

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void writePair();
    void doAnimation(int segment);
    void writeBack(int k, double value);
    ohm::SegmentedControl* segment_ = nullptr;
    QLabel* explanation_ = nullptr;
    QLabel* beyond_ = nullptr;  // why a computed field shows no number past the largest double
    ohm::FitPicture* highlight_ = nullptr;
    int composedFor_ = -1;  // the segment, letter and appearance the wheel was composed for
    int shownLook_ = -1;    // those and the language the explanation was written for
    int older_ = 0, newer_ = 0;  // the given pair, mirrored in the store
    int editing_ = 0;            // the field being edited, 0 for none
    bool computed_[5] = {};
};
