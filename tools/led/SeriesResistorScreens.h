#pragma once
// The series resistor of one LED, two LEDs or a chain of N: the exact
// resistor, the next higher E6/E12/E24 value drawn with its colour bands,
// the current through it and the powers. The LED picker fills VF.
#include <QPointer>

#include "core/calculator/CalculatorScreen.h"
#include "tools/bands/LEDPickerViewController.h"

class QLabel;
class ResistorHolder;
namespace ohm {
class SegmentedControl;
class ModalPopup;
class Slider;
class Observation;
}  // namespace ohm

enum class LedChain { One, Two, Many };

class LedSeriesResistorScreen : public CalculatorScreen, public LEDPickerViewControllerDelegate {
public:
    LedSeriesResistorScreen(LedChain chain, QWidget* parent = nullptr);
    ~LedSeriesResistorScreen() override;

    void doCalculation() override;
    void exampleButtonPressed() override;

    void segmentedControlChanged(int index);
    void showLEDPickerView();
    void returnFromLEDPicker(LEDPickerViewController*, double withValue) override;
    void cancelButtonClicked(LEDPickerViewController*) override;
    void C10S3SliderValueChanged(double value);  // the chain's LED count

    int ledCount() const;  // 1, 2 or the chain's N
    ohm::SegmentedControl* segmentedControl() const { return segment_; }
    QPushButton* ledPickerButton() const { return pickerButton_; }
    LEDPickerViewController* ledPicker() const;
    QLabel* errorLabel() const { return error_; }
    ResistorHolder* resistorView() const { return resistor_; }
    ohm::Slider* ledSlider() const { return ledSlider_; }
    QLabel* numberOfLEDsLabel() const { return countLabel_; }
    static constexpr int kMaxChain = 30;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void loadScreenKeys() override;

private:
    void closePicker();
    LedChain chain_;
    int n_ = 1;
    ohm::SegmentedControl* segment_ = nullptr;
    QPushButton* pickerButton_ = nullptr;
    QLabel* error_ = nullptr;
    ResistorHolder* resistor_ = nullptr;
    ohm::Slider* ledSlider_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QPointer<ohm::ModalPopup> picker_;
    std::unique_ptr<ohm::Observation> hideObservation_;
    bool titled_ = false;  // the series and language the result titles were made for
    std::string titledSeries_;
    bool titledGerman_ = false;
};

class Calc10ViewControllerSub1IPAD : public LedSeriesResistorScreen {
public:
    explicit Calc10ViewControllerSub1IPAD(QWidget* parent = nullptr) : LedSeriesResistorScreen(LedChain::One, parent) {}
};
class Calc10ViewControllerSub2IPAD : public LedSeriesResistorScreen {
public:
    explicit Calc10ViewControllerSub2IPAD(QWidget* parent = nullptr) : LedSeriesResistorScreen(LedChain::Two, parent) {}
};
class Calc10ViewControllerSub3IPAD : public LedSeriesResistorScreen {
public:
    explicit Calc10ViewControllerSub3IPAD(QWidget* parent = nullptr) : LedSeriesResistorScreen(LedChain::Many, parent) {}
};
