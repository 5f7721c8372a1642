#pragma once
// Find R or C circuit for a target value: per series E6, E12 and E24 the
// best two-part circuit of each topology, its error, the series that hold
// the target, and a "show more" list of further circuits per series.
#include <QPointer>

#include "core/calculator/CalculatorScreen.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"

class QLabel;
class QPushButton;
namespace ohm {
class Popover;
}

struct TargetCircuitDecl {
    QString prefix;
    NetworkFormulas::Component component = NetworkFormulas::Component::Resistor;
    LangText heading;
    QStringList units;        // the keyboard's nine unit titles
    std::string family;       // "Ω" or "F"
    QString sumPicture, reciprocalPicture;
    std::string exampleText, exampleUnit;
    double exampleFactor = 1;
};

class TargetCircuitScreen : public CalculatorScreen {
public:
    explicit TargetCircuitScreen(const TargetCircuitDecl& d, QWidget* parent = nullptr);
    ~TargetCircuitScreen() override;
    void doCalculation() override;

    const TargetCircuitDecl& target() const { return target_; }
    // The two parts of a circuit as the screen shows them (k: 0 E6, 1 E12, 2 E24).
    QLabel* pairLabel(TargetSearch::Combination c, int k) const;
    QLabel* availabilityLine() const { return availability_; }
    QPushButton* showMoreButton(int k) const { return showMore_[k]; }
    // The further-circuits list of series k for the present target.
    void showMoreOverlayView(int k);
    void closeMoreOverlayView();
    ohm::Popover* morePopover() const;

    // A part's text with at most `fraction` digits and its unit, no blank ("4.7kΩ").
    QString partText(double v, int fraction) const;

protected:
    void loadScreenKeys() override;
    void viewWillDisappear(bool animated) override;

private:
    void buildOwnWidgets();

    TargetCircuitDecl target_;
    QLabel* availability_ = nullptr;
    QLabel* pairs_[2][3] = {};
    struct Parts {
        bool shown = false;
        double a = 0, b = 0;
    };
    Parts shownParts_[2][3];  // the parts each pair label shows
    QPushButton* showMore_[3] = {};
    QPointer<QWidget> more_;  // the ohm::Popover while shown
};
