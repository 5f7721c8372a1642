#pragma once
// Find Rx, Cx, Lx: the part that completes a known part to a wanted total,
// once in series and once in parallel, with its next lower and higher value
// of a chosen E series. One screen for the three components; only one of the
// two circuits can be built for a pair of values, the other warns.
#include "core/calculator/CalculatorScreen.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"

class QLabel;
class QPushButton;

struct MissingPartDecl {
    QString prefix;
    NetworkFormulas::Component component = NetworkFormulas::Component::Resistor;
    LangText heading;
    QString circuits;  // both circuits, series above parallel
    QString formulas;
    // The example: field texts in one unit, with the unit's factor.
    std::string part, total;
    std::string unit;
    double factor = 1;
};

class MissingPartScreen : public CalculatorScreen {
public:
    explicit MissingPartScreen(const MissingPartDecl& d, QWidget* parent = nullptr);

    const MissingPartDecl& missing() const { return missing_; }
    // The series whose neighbours are shown (a damaged row is E6).
    const char* series() const;
    QLabel* seriesWarning() const { return warnings_[0]; }
    QLabel* parallelWarning() const { return warnings_[1]; }
    // The caption above each circuit's results, and the parallel circuit's
    // series button (the series circuit's is the template's choice button).
    QLabel* sectionCaption(int side) const { return captions_[side]; }
    QPushButton* parallelSeriesButton() const { return seriesButton2_; }

    void doCalculation() override;
    void setHeadingLabels();

protected:
    void loadScreenKeys() override;

private:
    void buildOwnWidgets();

    MissingPartDecl missing_;
    int pickerVal_ = 0;
    QLabel* warnings_[2] = {nullptr, nullptr};
    QLabel* captions_[2] = {nullptr, nullptr};
    QPushButton* seriesButton2_ = nullptr;
};
