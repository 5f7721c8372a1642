#pragma once
// A MOSFET switching a load resistor: N-channel (low side) and P-channel
// (high side). One switch state serves both screens; a tap on the hint
// toggles it and the switch picture cross-fades.
#include "tools/transistor/TransistorScreen.h"

enum class Channel { N, P };

class MosfetScreen : public TransistorScreen {
public:
    MosfetScreen(Channel channel, QWidget* parent = nullptr);
    void doCalculation() override;
    // 1: on (switch closed), 0: off; any stored number but 0 is on.
    static int calculationMethod();
    void changeCalculationMethod();
    void decodePicturesAhead() const override;
    QLabel* tapHint() const { return tapHint_; }
    QLabel* switchOpen() const { return open_; }
    QLabel* switchClosed() const { return closed_; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void animateMOSFETDrawing();
    Channel channel_;
    QLabel* tapHint_ = nullptr;
    QLabel* open_ = nullptr;
    QLabel* closed_ = nullptr;
};

class Calc8ViewControllerSub8IPAD : public MosfetScreen {
public:
    explicit Calc8ViewControllerSub8IPAD(QWidget* parent = nullptr) : MosfetScreen(Channel::N, parent) {}
};
class Calc8ViewControllerSub9IPAD : public MosfetScreen {
public:
    explicit Calc8ViewControllerSub9IPAD(QWidget* parent = nullptr) : MosfetScreen(Channel::P, parent) {}
};
