#pragma once
// The 555 demonstration clocks with a 10 µF timing capacitor and the user's
// R: driving a 4017 as a ten-step counter or a running light of six LEDs
// (the light moves once per clock period and where it stands is kept for
// the process, not stored), or flashing two LED banks in turn (flashlight).
#include <vector>

#include "core/calculator/CalculatorScreen.h"

class Timer555StepperScreen : public CalculatorScreen {
public:
    void doCalculation() override;
    // The lit LED (-1: none; the first lit of a flashlight's bank) and the
    // wait between two steps of a counter.
    int litLed() const;
    double stepSeconds() const { return t1_ + t2_; }
    double t1() const { return t1_; }
    double t2() const { return t2_; }
    int ledCount() const { return int(leds_.size()); }
    ohm::ScreenTimer* timer() const { return timer_; }

protected:
    enum class Kind { Counter, RunningLight, Flashlight };
    Timer555StepperScreen(Kind kind, QWidget* parent);
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void step();
    void show(int lit);
    void showBank(int bank);
    Kind kind_;
    int nextBank_ = 1;
    std::vector<QLabel*> leds_;
    ohm::ScreenTimer* timer_ = nullptr;
    double t1_ = 0, t2_ = 0;
};

class Calc4ViewControllerSub6IPAD : public Timer555StepperScreen {
public:
    explicit Calc4ViewControllerSub6IPAD(QWidget* parent = nullptr) : Timer555StepperScreen(Kind::Counter, parent) {}
};

class Calc4ViewControllerSub9IPAD : public Timer555StepperScreen {
public:
    explicit Calc4ViewControllerSub9IPAD(QWidget* parent = nullptr) : Timer555StepperScreen(Kind::Flashlight, parent) {}
};

class Calc4ViewControllerSub7IPAD : public Timer555StepperScreen {
public:
    explicit Calc4ViewControllerSub7IPAD(QWidget* parent = nullptr)
        : Timer555StepperScreen(Kind::RunningLight, parent) {}
};
