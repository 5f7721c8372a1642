#pragma once
// The LED demonstration pages without results: touch sensor, water level
// sensors, twilight switch, seven-segment display and bar LED display.
#include "tools/led/demos/LedDemoKit.h"

class QLabel;
class QPushButton;
namespace ohm {
class Slider;
class ScreenTimer;
}
namespace LedDemo {
class LiquidView;
}

// Holding the resistive pad lights LED 1; each tap on the chip's pad toggles LED 2.
class Calc10ViewControllerSub9IPAD : public LedDemo::DemoPage {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub9IPAD(QWidget* parent = nullptr);
    void decodePicturesAhead() const override;
    // Each appearance starts its LEDs dark, as a new page does.
    bool showsAgainAsLeft() const override { return !runsAnything(); }
    QLabel* led01() const { return led01_; }
    QLabel* led02() const { return led02_; }
    LedDemo::TouchPad* button() const { return button_; }
    QPushButton* at42button() const { return at42button_; }
    int toggle() const { return toggle_; }

    void ButtonTouchDown();
    void ButtonTouchUpInside();
    void AT42ButtonTouchUpInside();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void reset();
    QLabel* led01_ = nullptr;
    QLabel* led02_ = nullptr;
    LedDemo::TouchPad* button_ = nullptr;
    QPushButton* at42button_ = nullptr;
    int toggle_ = 0;
};

// Two tanks: four LEDs and a digit follow the sliders; each tank's liquid moves.
class Calc10ViewControllerSub10IPAD : public LedDemo::DemoPage {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub10IPAD(QWidget* parent = nullptr);
    void decodePicturesAhead() const override;
    // Its levels are stored; its liquids go as it leaves and come anew as it appears.
    bool showsAgainAsLeft() const override;
    ~Calc10ViewControllerSub10IPAD() override;
    ohm::Slider* slider() const { return slider_; }
    ohm::Slider* slider2() const { return slider2_; }
    QLabel* led(int i) const { return leds_[i]; }  // 0..3
    QLabel* sevenSegmentDisplay() const { return digit_; }
    QLabel* waterLevelLabel() const { return label1_; }
    QLabel* waterLevelLabel2() const { return label2_; }
    LedDemo::LiquidView* aView() const { return aView_; }
    LedDemo::LiquidView* aView2() const { return aView2_; }
    int shownDigit() const { return shownDigit_; }

    void SliderValueChanged(double v);
    void Slider2ValueChanged(double v);
    void controlLEDs();
    void setSevenSegmentDisplay();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void stopLiquids();
    LedDemo::LiquidView* makeLiquid(const LedDemo::Picture& pic, LedDemoPictures::Box tank, float level);
    ohm::Slider* slider_ = nullptr;
    ohm::Slider* slider2_ = nullptr;
    QLabel* leds_[4] = {};
    QLabel* digit_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    LedDemo::LiquidView* aView_ = nullptr;
    LedDemo::LiquidView* aView2_ = nullptr;
    LedDemo::Picture tank1_, tank2_;
    int shownDigit_ = 0;
};

// A light sensor and a darkness sensor, each with its flashlight button.
class Calc10ViewControllerSub11IPAD : public LedDemo::DemoPage {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub11IPAD(QWidget* parent = nullptr);
    void decodePicturesAhead() const override;
    // Each appearance starts its flashlights and information as a new page does.
    bool showsAgainAsLeft() const override { return !runsAnything({fadeTimer_}); }
    QLabel* led01() const { return led01_; }
    QLabel* led02() const { return led02_; }
    QPushButton* button01() const { return button01_; }
    QPushButton* button02() const { return button02_; }
    QLabel* flashlight01() const { return flash01_; }
    QLabel* flashlight02() const { return flash02_; }
    QLabel* flashlightInfoText() const { return info_; }
    ohm::ScreenTimer* fadeTimer() const { return fadeTimer_; }
    int toggle01() const { return toggle01_; }
    int toggle02() const { return toggle02_; }

    void Button01TouchUpInside();
    void Button02TouchUpInside();
    void updateStates();
    void animateFlashlightText();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    QLabel* led01_ = nullptr;
    QLabel* led02_ = nullptr;
    QLabel* flash01_ = nullptr;
    QLabel* flash02_ = nullptr;
    QPushButton* button01_ = nullptr;
    QPushButton* button02_ = nullptr;
    QLabel* info_ = nullptr;
    ohm::ScreenTimer* fadeTimer_ = nullptr;
    int toggle01_ = 1;
    int toggle02_ = 0;
};

// A BCD-to-seven-segment decoder: four switches and a slider set the code.
class Calc10ViewControllerSub12IPAD : public LedDemo::DemoPage {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub12IPAD(QWidget* parent = nullptr);
    void decodePicturesAhead() const override;
    // Its code is stored; leaving puts the slider on it.
    bool showsAgainAsLeft() const override { return !runsAnything(); }
    QPushButton* switchButton(int tag) const { return switches_[tag]; }
    ohm::Slider* slider() const { return slider_; }
    QLabel* ledDisplay() const { return display_; }
    QLabel* binaryLabel() const { return binary_; }
    int switchValue() const { return switchValue_; }
    QString shownPicture() const { return shownPicture_; }

    void SwitchButtonsTouchUpInside(int tag);
    void sliderValueChanged(double v);
    void manuallySetSwitchButtons();
    void updateLEDDisplay();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    QPushButton* switches_[4] = {};
    ohm::Slider* slider_ = nullptr;
    QLabel* display_ = nullptr;
    QLabel* binary_ = nullptr;
    int switchValue_ = 0;
    QString shownPicture_;
};

// An LM3914 driver: a signal voltage slider and bar or dot mode.
class Calc10ViewControllerSub13IPAD : public LedDemo::DemoPage {
    Q_OBJECT
public:
    explicit Calc10ViewControllerSub13IPAD(QWidget* parent = nullptr);
    void decodePicturesAhead() const override;
    // Its voltage and mode are stored.
    bool showsAgainAsLeft() const override { return !runsAnything(); }
    ohm::Slider* slider() const { return slider_; }
    QPushButton* switchButton() const { return switch_; }
    QWidget* ledView(int tag) const { return leds_[tag]; }
    bool ledLit(int tag) const;
    QLabel* vSigLabel() const { return vSig_; }
    QLabel* modeLabel() const { return mode_; }

    void sliderValueChanged(double v);
    void SwitchButtonTouchUpInside();
    void updateLEDs();
    void manuallySetSwitchButton();

protected:
    void viewDidLoad() override;

private:
    ohm::Slider* slider_ = nullptr;
    QPushButton* switch_ = nullptr;
    QWidget* leds_[10] = {};
    QLabel* vSig_ = nullptr;
    QLabel* mode_ = nullptr;
};
