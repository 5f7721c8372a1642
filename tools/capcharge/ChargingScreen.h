#pragma once
// Charging or discharging a capacitor through a resistor: τ = R·C handed to
// the charging curve; the direction switch swaps circuit, formula and curve.
#include "core/calculator/CalculatorScreen.h"

class ChargingCurveView;
class QLabel;
namespace ohm {
class FitPicture;
class SegmentedControl;
}

class Calc35ViewControllerSub1IPAD : public CalculatorScreen {
public:
    explicit Calc35ViewControllerSub1IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    void triggerSegmentedControlChanged(int index);
    ChargingCurveView* curveView() const { return curve_; }
    ohm::SegmentedControl* triggerSegmentedControl() const { return segment_; }
    // The circuit of the direction shown and the formula picture's name.
    QLabel* circuit(bool discharging) const;
    QString formulaName() const { return formulaName_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    bool discharging() const;
    void updateDiagram();
    void zoom(QLabel* picture);
    ChargingCurveView* curve_ = nullptr;
    ohm::SegmentedControl* segment_ = nullptr;
    ohm::FitPicture* charge_ = nullptr;
    ohm::FitPicture* discharge_ = nullptr;
    ohm::FitPicture* formula_ = nullptr;
    QString formulaName_;
    int swap_ = 0;  // a newer swap ends the fades of an older one
};
