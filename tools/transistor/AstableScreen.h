#pragma once
// The two-transistor astable multivibrator: its two half periods and two
// LEDs that light in turn, t1 and t2 long, in real time.
#include <QPixmap>

#include "tools/transistor/TransistorScreen.h"

class Calc8ViewControllerSub7IPAD : public TransistorScreen {
public:
    explicit Calc8ViewControllerSub7IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    // 1 or 2: the phase whose LED is lit.
    int phase() const { return phase_; }
    QLabel* led(int phase) const { return phase == 1 ? led1_ : led2_; }
    bool ledLit(int phase) const;
    ohm::ScreenTimer* timer() const { return timer_; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void enterPhase(int phase);
    QLabel* led1_ = nullptr;
    QLabel* led2_ = nullptr;
    void showLit(QLabel* l, bool lit);
    QPixmap lit_, unlit_;
    ohm::ScreenTimer* timer_ = nullptr;
    double t1_ = 0, t2_ = 0;
    int phase_ = 1;
};
