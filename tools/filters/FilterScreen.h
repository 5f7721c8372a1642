#pragma once
// The six active filter calculators: one screen class, the filter named by
// its kind. Inputs R and C, results the cut-off frequencies and the gains;
// the band-passes warn when their corners are in the wrong order.
#include "core/calculator/CalculatorScreen.h"

enum class FilterKind {
    InvertingLowPass, InvertingHighPass, InvertingBandPass,
    NonInvertingLowPass, NonInvertingHighPass, NonInvertingBandPass
};

struct FilterDecl {
    int sub = 1;  // subtool, 1-based: prefix "C38S<sub>", pictures "Calc38_sub<sub>_..."
    FilterKind kind = FilterKind::InvertingLowPass;
    LangText heading;
};

class FilterScreen : public CalculatorScreen {
public:
    explicit FilterScreen(const FilterDecl& decl, QWidget* parent = nullptr);

    void doCalculation() override;
    void exampleButtonPressed() override;

    FilterKind kind() const { return filter_.kind; }
    bool isBandPass() const;
    // The corner-order warning (band-passes only; none elsewhere).
    QLabel* warningLabel() const { return warning_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    FilterDecl filter_;
    QLabel* warning_ = nullptr;
};
