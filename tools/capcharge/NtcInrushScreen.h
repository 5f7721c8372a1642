#pragma once
// The switch-on current of a capacitor with and without an NTC thermistor,
// as a graph: C, Vin, R0, Rhot and the NTC's thermal time constant.
#include "core/calculator/CalculatorScreen.h"

class NtcInrushGraphView;

class Calc35ViewControllerSub5IPAD : public CalculatorScreen {
public:
    explicit Calc35ViewControllerSub5IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    NtcInrushGraphView* graphView() const { return graph_; }

protected:
    void viewDidLoad() override;

private:
    NtcInrushGraphView* graph_ = nullptr;
};
