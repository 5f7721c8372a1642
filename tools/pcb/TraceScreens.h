#pragma once
// The PCB trace-width pair (outer and inner layer: one class) and the trace
// resistance screen.
#include "core/calculator/CalculatorScreen.h"
#include "tools/pcb/formulas/TraceFormulas.h"

class TraceWidthScreen : public CalculatorScreen {
public:
    TraceWidthScreen(TraceFormulas::Layer layer, QWidget* parent = nullptr);

    TraceFormulas::Layer layer() const { return layer_; }
    void doCalculation() override;

protected:

private:
    TraceFormulas::Layer layer_;
};

class Calc25ViewControllerSub1IPAD : public TraceWidthScreen {  // external trace width, "C25S1"
public:
    explicit Calc25ViewControllerSub1IPAD(QWidget* parent = nullptr);
};

class Calc25ViewControllerSub2IPAD : public TraceWidthScreen {  // internal trace width, "C25S2"
public:
    explicit Calc25ViewControllerSub2IPAD(QWidget* parent = nullptr);
};

class Calc25ViewControllerSub3IPAD : public CalculatorScreen {  // trace resistance, "C25S3"
public:
    explicit Calc25ViewControllerSub3IPAD(QWidget* parent = nullptr);
    void doCalculation() override;

protected:
};
