#pragma once
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QLabel;
namespace ohm {
class Slider;
}

// The step and the dynamic range of an n-bit resolution in decibels. No
// example and no saved calculations: the slider is all there is.
class Calc32ViewControllerSub6IPAD : public ohm::ViewController, public ToolScreen {
public:
    explicit Calc32ViewControllerSub6IPAD(QWidget* parent = nullptr);
    bool showsAgainAsLeft() const override { return !runsAnything(); }  // its slider is stored
    void decodePicturesAhead() const override;
    ohm::Slider* slider() const { return slider_; }
    QLabel* bitLabel() const { return bitLabel_; }
    QLabel* noiseLabel() const { return noiseLabel_; }
    QLabel* dynamicRangeLabel() const { return dynamicRangeLabel_; }
    void sliderValueChanged(double v);
    void doCalculation();

protected:
    void viewDidLoad() override;

private:
    ohm::Slider* slider_ = nullptr;
    QLabel* bitLabel_ = nullptr;
    QLabel* noiseLabel_ = nullptr;
    QLabel* dynamicRangeLabel_ = nullptr;
};
