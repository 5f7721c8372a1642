#pragma once
// The LED behind a constant-current source (0.7 V across RSET while its
// switch is closed) and the LED backlight whose current a PWM duty cycle
// sets (200 mV across RSET at full duty), with its waveform.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
class PwmWaveformView;
namespace ohm {
class Slider;
class ScreenTimer;
}  // namespace ohm

// RSET with at most two fraction digits, the current line "I = …" and
// examples that keep the chosen result unit.
class LedRsetScreen : public CalculatorScreen {
public:
    using CalculatorScreen::CalculatorScreen;
    void exampleButtonPressed() override;
    QLabel* resultText() const { return resultText_; }

protected:
    void viewDidLoad() override;
    // RSET as typed, cut to two fraction digits (stored so when cut).
    double rset();
    void showCurrent(double amperes);
    QLabel* resultText_ = nullptr;
};

class Calc10ViewControllerSub4IPAD : public LedRsetScreen {
public:
    explicit Calc10ViewControllerSub4IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    void doSwitchAction();
    void doSwitchAnimation();
    void decodePicturesAhead() const override;
    bool switchClosed() const;
    QLabel* switchClosedView() const { return closed_; }
    QLabel* switchOpenedView() const { return opened_; }
    QPushButton* switchButton() const { return switchButton_; }
    QLabel* tapOnSchematicToTextView() const { return hint_; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void loadScreenKeys() override;

private:
    void place();
    QLabel* closed_ = nullptr;
    QLabel* opened_ = nullptr;
    QPushButton* switchButton_ = nullptr;
    QLabel* hint_ = nullptr;
    ohm::ScreenTimer* hintTimer_ = nullptr;
    QRect switchPixmapsFor_;  // the picture's rect the switch's layers were scaled to
};

class Calc10ViewControllerSub5IPAD : public LedRsetScreen {
public:
    explicit Calc10ViewControllerSub5IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    void sliderValue1Changed(double value);
    void updatePWM();
    PwmWaveformView* sineWaveLayer() const;  // the view tagged 100
    double setting() const;                  // s, held to -1..1
    ohm::Slider* slider1() const { return slider_; }
    QLabel* dutyCycleLabel() const { return duty_; }
    QLabel* vfbLabel() const { return vfb_; }
    QLabel* errorLabel() const { return error_; }
    ohm::ScreenTimer* updateTimer() const { return updateTimer_; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void loadScreenKeys() override;

private:
    ohm::Slider* slider_ = nullptr;
    PwmWaveformView* wave_ = nullptr;
    QLabel* duty_ = nullptr;
    QLabel* vfb_ = nullptr;
    QLabel* error_ = nullptr;
    ohm::ScreenTimer* updateTimer_ = nullptr;
    bool loaded_ = false;
};
