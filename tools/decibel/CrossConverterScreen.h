#pragma once
#include "core/calculator/CalculatorScreen.h"

class QLabel;
namespace ohm {
class FitPicture;
}

// One signal level in nine forms: the field typed into last and the
// impedance give all the others.
class Calc32ViewControllerSub1IPAD : public CalculatorScreen {
public:
    explicit Calc32ViewControllerSub1IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;

    int selectedField() const { return selectedField_; }
    QLabel* infoTextLabel() const { return info_; }
    QLabel* formulaPicture() const;
    bool isInput(int k) const { return k == 4 || k == selectedField_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void animateFormula();
    void showVoltageResult(int t, const Checked& v);
    void alignCurrentRow();
    QLabel* info_ = nullptr;
    ohm::FitPicture* formula_ = nullptr;
    int selectedField_ = 1;
    int editing_ = 0;
    int shownSource_ = 0;
};
