#pragma once
// The LED demonstration pages on the calculator screen template: the visible
// spectrum, the infrared light barrier and the LED off delay.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
class QPushButton;
class QVariantAnimation;
namespace LedDemo {
class SpectrumView;
class BarrierView;
}

// A wavelength slider over the visible spectrum: one marker and "550.0 nm".
class Calc10ViewControllerSub7IPAD : public CalculatorScreen {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub7IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void decodePicturesAhead() const override;
    void exampleButtonPressed() override;
    void sliderValue1Changed(double v);

    ohm::Slider* slider1() const { return slider1_; }
    ohm::TextField* wavelengthField() const { return field_; }
    LedDemo::SpectrumView* spectrum() const { return spectrum_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    ohm::Slider* slider1_ = nullptr;
    ohm::TextField* field_ = nullptr;
    LedDemo::SpectrumView* spectrum_ = nullptr;
};

// An IR LED, a barrier in its beam and a phototransistor against a divider's reference.
class Calc10ViewControllerSub8IPAD : public CalculatorScreen {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub8IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;

    void doSwitchAction();
    void doSwitchAnimation();
    void doBarrierSwitchAction(bool on);
    void doBarrierSwitchAnimation();

    QLabel* vrefLabel() const { return vref_; }
    QLabel* vceResultLabel() const { return vce_; }
    QLabel* irLabel() const { return rLabel(0); }
    QLabel* led01() const { return led_; }
    QPushButton* switchButton() const { return switchButton_; }
    QLabel* switchClosed() const { return closed_; }
    QLabel* switchOpened() const { return opened_; }
    LedDemo::BarrierView* barrierView() const { return barrier_; }
    QWidget* barrierSwitch() const;
    bool switchState() const { return switchState_; }
    bool barrierState() const { return barrierState_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    bool switchState_ = false;
    bool barrierState_ = false;
    QLabel* vref_ = nullptr;
    QLabel* vce_ = nullptr;
    QLabel* led_ = nullptr;
    QLabel* closed_ = nullptr;
    QLabel* opened_ = nullptr;
    QPushButton* switchButton_ = nullptr;
    LedDemo::BarrierView* barrier_ = nullptr;
    QWidget* barrierSwitch_ = nullptr;
};

// A capacitor charged through 100 Ω and discharged through R1 while the LED dims, in 0.1 s ticks.
class Calc10ViewControllerSub14IPAD : public CalculatorScreen {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub14IPAD(QWidget* parent = nullptr);
    void decodePicturesAhead() const override;
    void doCalculation() override;

    void SwitchButtonTouchUpInside();
    void onTimer01Tick();
    void manuallySetSwitchButton();

    QPushButton* switchButton() const { return switch_; }
    bool switchOn() const { return on_; }
    QLabel* c1Voltage() const { return rLabel(2); }
    double ledOpacity() const { return opacity_; }
    ohm::ScreenTimer* timer01() const { return timer01_; }
    int tauCounterDischarge() const { return tauCounter_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    void setLedOpacity(double o);
    void showVoltage(double v);
    bool on_ = false;
    double capVoltage_ = 0;
    double fiveTau_ = 0;
    int tauCounter_ = 0;
    double opacity_ = 0;
    QPushButton* switch_ = nullptr;
    QLabel* ledView_ = nullptr;
    ohm::ScreenTimer* timer01_ = nullptr;
};
