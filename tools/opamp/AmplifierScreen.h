#pragma once
// The four amplifier calculators on one screen class: inverting,
// non-inverting, differential and summing, each with its gains, output
// voltage and their bounds under the resistor tolerances.
#include "tools/opamp/OpAmpScreen.h"

enum class AmplifierKind { Inverting, NonInverting, Differential, Summing };

class AmplifierScreen : public OpAmpScreen {
public:
    explicit AmplifierScreen(AmplifierKind kind, QWidget* parent = nullptr);
    AmplifierKind kind() const { return kind_; }
    void doCalculation() override;
    bool unitListOpensLeft(int tag) const override;

protected:
    void viewDidLoad() override;
    QStringList voltagePictures() const override;

private:
    AmplifierKind kind_;
};

class Calc3ViewControllerSub1IPAD : public AmplifierScreen {
public:
    explicit Calc3ViewControllerSub1IPAD(QWidget* parent = nullptr) : AmplifierScreen(AmplifierKind::Inverting, parent) {}
};
class Calc3ViewControllerSub2IPAD : public AmplifierScreen {
public:
    explicit Calc3ViewControllerSub2IPAD(QWidget* parent = nullptr) : AmplifierScreen(AmplifierKind::NonInverting, parent) {}
};
class Calc3ViewControllerSub3IPAD : public AmplifierScreen {
public:
    explicit Calc3ViewControllerSub3IPAD(QWidget* parent = nullptr) : AmplifierScreen(AmplifierKind::Differential, parent) {}
};
class Calc3ViewControllerSub4IPAD : public AmplifierScreen {
public:
    explicit Calc3ViewControllerSub4IPAD(QWidget* parent = nullptr) : AmplifierScreen(AmplifierKind::Summing, parent) {}
};
