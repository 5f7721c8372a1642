#pragma once
// The extended voltage divider (the host's second segment): one of Vout,
// Vin, R2 and R1 is solved from the other three, chosen on a segment; the
// solved quantity's field gives way to its result.
#include "tools/basics/dividers/DividerScreen.h"

class QLabel;
namespace ohm {
class FitPicture;
class SegmentedControl;
}

class Calc1ViewControllerSub3bIPAD : public DividerScreen {  // "C1S18"
public:
    explicit Calc1ViewControllerSub3bIPAD(QWidget* parent = nullptr);
    void doCalculation() override;

    // 0 Vout, 1 Vin, 2 R2, 3 R1; a damaged stored mode is 0.
    int mode() const { return mode_; }
    void changeCalculationTypeSegment(int mode);
    ohm::SegmentedControl* calculationTypeSegment() const { return segment_; }
    QLabel* invalidEntryLabel() const { return invalid_; }
    QLabel* explanationLabel() const { return explanation_; }
    // The field the mode solves (4, 3, 2, 1).
    static int solvedField(int mode);
    // The result that shows the solved quantity: R1 4, R2 5, Vin 6, Vout 7.
    int solvedResult() const { return 7 - mode_; }

protected:
    void loadScreenKeys() override;
    // The solved quantity: R2 when R2 is asked for, say.
    QWidget* answer() const override;

private:
    void buildOwnWidgets();
    void layoutForMode();

    int mode_ = 0;
    int shownMode_ = -1;  // the mode the page was last laid out for
    ohm::SegmentedControl* segment_ = nullptr;
    QLabel* invalid_ = nullptr;
    QLabel* explanation_ = nullptr;
    ohm::FitPicture* formula_ = nullptr;
};
