#pragma once
// The ideal inverting integrator and differentiator driven by a sine: the
// output's amplitude and the time constant. One screen class for both.
#include "tools/opamp/OpAmpScreen.h"

enum class StageKind { Integrator, Differentiator };

class IdealStageScreen : public OpAmpScreen {
public:
    explicit IdealStageScreen(StageKind kind, QWidget* parent = nullptr);
    StageKind kind() const { return kind_; }
    void doCalculation() override;
    // Both lists open left of their buttons.
    bool unitListOpensLeft(int) const override { return true; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;
    QStringList voltagePictures() const override;

private:
    StageKind kind_;
};

class Calc3ViewControllerSub6IPAD : public IdealStageScreen {
public:
    explicit Calc3ViewControllerSub6IPAD(QWidget* parent = nullptr) : IdealStageScreen(StageKind::Integrator, parent) {}
};
class Calc3ViewControllerSub7IPAD : public IdealStageScreen {
public:
    explicit Calc3ViewControllerSub7IPAD(QWidget* parent = nullptr) : IdealStageScreen(StageKind::Differentiator, parent) {}
};
