#pragma once
// The single-supply comparator and the inverting and non-inverting Schmitt
// triggers on one screen class: resistors and V+ set the reference or the
// thresholds, a slider moves the input between 0 and V+, and an LED, VOUT
// and two lines over a graph follow at once. The triggers remember their
// output across restarts.
#include "tools/opamp/OpAmpScreen.h"

class QLabel;
namespace ohm {
class SegmentedControl;
class Slider;
}  // namespace ohm

enum class ComparatorKind { Comparator, InvertingSchmitt, NonInvertingSchmitt };

class ComparatorScreen : public OpAmpScreen {
public:
    explicit ComparatorScreen(ComparatorKind kind, QWidget* parent = nullptr);
    ComparatorKind kind() const { return kind_; }

    void doCalculation() override;
    void exampleButtonPressed() override;
    bool unitListOpensLeft(int tag) const override;

    // The input slider moved by the user.
    void inputSliderMoved(double value);
    // The comparator's configuration chosen by the user: 0 inverting, 1 non-inverting.
    void segmentChosen(int index);

    bool outputHigh() const { return high_; }
    ohm::Slider* inputSlider() const { return inputSlider_; }
    ohm::SegmentedControl* segmentedControl() const { return segments_; }
    QLabel* led() const { return led_; }
    QLabel* vrefLabel() const { return vrefLabel_; }
    QLabel* errorLabel() const { return errorLabel_; }
    QWidget* graphView() const { return graph_; }
    QWidget* refLine() const { return refLine_; }
    QWidget* inputLine() const { return inLine_; }
    // Whether the LED's picture is the lit one.
    bool ledLit() const { return ledLit_; }

    void decodePicturesAhead() const override;

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;
    QStringList voltagePictures() const override;

private:
    int supplyField() const;
    void presentImages();
    void placeLines(double reference, double vin, double vPlus);
    void setLEDState(bool on);
    void zoomGraph();

    ComparatorKind kind_;
    float sliderValue_ = 0;
    long long configuration_ = 0;
    bool high_ = true;
    bool ledLit_ = false;
    ohm::Slider* inputSlider_ = nullptr;
    ohm::SegmentedControl* segments_ = nullptr;
    QLabel* led_ = nullptr;
    QLabel* vrefLabel_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QLabel* sliderLabel_ = nullptr;
    QLabel* graph_ = nullptr;
    QWidget* refLine_ = nullptr;
    QWidget* inLine_ = nullptr;
    QLabel* refLabel_ = nullptr;
    QLabel* inLabel_ = nullptr;
    QLabel* plusLabel_ = nullptr;
};

class Calc3ViewControllerSub8IPAD : public ComparatorScreen {
public:
    explicit Calc3ViewControllerSub8IPAD(QWidget* parent = nullptr) : ComparatorScreen(ComparatorKind::Comparator, parent) {}
};
class Calc3ViewControllerSub9IPAD : public ComparatorScreen {
public:
    explicit Calc3ViewControllerSub9IPAD(QWidget* parent = nullptr)
        : ComparatorScreen(ComparatorKind::InvertingSchmitt, parent) {}
};
class Calc3ViewControllerSub10IPAD : public ComparatorScreen {
public:
    explicit Calc3ViewControllerSub10IPAD(QWidget* parent = nullptr)
        : ComparatorScreen(ComparatorKind::NonInvertingSchmitt, parent) {}
};
