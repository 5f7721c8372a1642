#pragma once
// The constant current a capacitor delivers between two voltages in a given
// time, its mean power and the energy at full charge, with the discharge graph.
#include "core/calculator/CalculatorScreen.h"

class QuiescentGraphView;
class QLabel;

class Calc35ViewControllerSub6IPAD : public CalculatorScreen {
public:
    explicit Calc35ViewControllerSub6IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QuiescentGraphView* graphView() const { return graph_; }

protected:
    void viewDidLoad() override;

private:
    QuiescentGraphView* graph_ = nullptr;
};
