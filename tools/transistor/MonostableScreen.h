#pragma once
// The two-transistor monoflop: its on-time T and a tact button that
// triggers it, with the two LEDs showing the stable and the timed state.
#include <QImage>

#include "tools/transistor/TransistorScreen.h"

class Calc8ViewControllerSub5IPAD : public TransistorScreen {
public:
    explicit Calc8ViewControllerSub5IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QPushButton* tactButton() const { return tact_; }
    // The timed state: left LED unlit, right LED lit.
    bool timed() const { return timed_; }
    ohm::ScreenTimer* timer() const { return timer_; }
    void tactButtonTouchDown();
    // Any end of the press, on the button or dragged off it: the pulse starts.
    void tactButtonPressed();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void setTimed(bool timed);
    QLabel* left_ = nullptr;
    QLabel* right_ = nullptr;
    QPushButton* tact_ = nullptr;
    QImage lit_, unlit_;
    ohm::ScreenTimer* timer_ = nullptr;
    double t_ = 0;
    bool timed_ = false;
};
