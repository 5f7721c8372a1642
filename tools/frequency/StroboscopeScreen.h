#pragma once
// A stroboscope: a lamp lit for τ-on and dark for τ-off from chained one-shot
// timers, with the frequency, the duty cycle and a PWM wave of that share.
// There is no camera torch on the desktop: the lamp is a small flashing area
// of the screen; tests put a torch of their own.
#include <functional>
#include <memory>

#include "core/calculator/CalculatorScreen.h"

class PwmWaveformView;
class QIcon;
class QLabel;
class QPushButton;

// The light the strobe switches.
class StrobeTorch {
public:
    virtual ~StrobeTorch() = default;
    virtual bool available() const = 0;
    virtual void setOn(bool on) = 0;
    virtual bool isOn() const = 0;
};

class Calc6ViewControllerSub7IPAD : public CalculatorScreen {
public:
    explicit Calc6ViewControllerSub7IPAD(QWidget* parent = nullptr);
    ~Calc6ViewControllerSub7IPAD() override;
    void doCalculation() override;
    void decodePicturesAhead() const override;

    // The torch of screens made from now on; none: the on-screen lamp.
    using TorchFactory = std::function<std::unique_ptr<StrobeTorch>()>;
    static void setTorchFactory(TorchFactory make);

    bool flashlightAvailable() const { return available_; }
    bool areValuesInRange() const;
    bool isRunning() const;
    StrobeTorch* torch() const { return torch_.get(); }
    QWidget* lamp() const { return lamp_; }
    QPushButton* onOffButton() const { return button_; }
    QLabel* frequencyLabel() const { return frequency_; }
    QLabel* dutyCycleLabel() const { return duty_; }
    QLabel* outOfRangeTextView() const { return message_; }
    QLabel* noticeLabel() const { return notice_; }
    PwmWaveformView* sineWaveLayer() const { return pwm_; }
    // The look the last request asked for: read-outs (true) or the message.
    bool usableLook() const { return usableLook_; }

    void onOffButtonPressed();
    void onTimerTick01();
    void onTimerTick02();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void checkFlashlight();
    void turnTorchOn(bool on);
    void outOfRangeAnimation(bool usable);
    void updatePWM();
    void stopStrobe();
    void setButtonImage(bool enabled);

    std::unique_ptr<StrobeTorch> torch_;
    QWidget* lamp_ = nullptr;
    bool available_ = false;
    ohm::ScreenTimer* timer01_ = nullptr;
    ohm::ScreenTimer* timer02_ = nullptr;
    QPushButton* button_ = nullptr;
    QLabel* frequency_ = nullptr;
    QLabel* duty_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* notice_ = nullptr;
    PwmWaveformView* pwm_ = nullptr;
    bool usableLook_ = true;
    bool lookSet_ = false;
    std::unique_ptr<QIcon> icons_[2];  // disabled, enabled: decoded once
    int shownIcon_ = -1;
};
