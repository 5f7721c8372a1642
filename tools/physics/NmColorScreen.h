#pragma once
#include "core/calculator/CalculatorScreen.h"

class QLabel;
namespace ohm {
class Slider;
}

// The colour of a wavelength of visible light, as a swatch and its red,
// green and blue values.
class Calc29ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc29ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;

    ohm::Slider* nanometerSlider() const { return slider_; }
    QWidget* colorView() const { return swatch_; }
    QLabel* resultLabel(int i) const { return rgb_[i]; }  // 0 red, 1 green, 2 blue
    QLabel* outOfRangeLabel() const { return outOfRange_; }
    void NanometerSliderValueChanged(double v);

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void doNanometerToRGB(double nm);
    ohm::Slider* slider_ = nullptr;
    QWidget* swatch_ = nullptr;
    QLabel* rgb_[3] = {nullptr, nullptr, nullptr};
    QLabel* outOfRange_ = nullptr;
};
