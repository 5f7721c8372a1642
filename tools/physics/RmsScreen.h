#pragma once
#include <vector>

#include "core/calculator/CalculatorScreen.h"

class QLabel;
class QPushButton;
class QScrollArea;
namespace ohm {
class SegmentedControl;
class ScreenTimer;
}

// RMS, peak and peak-to-peak voltages of ten waveforms, chosen on a strip.
class Calc28ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc28ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;

    QPushButton* waveformButton(int i) const { return i >= 0 && i < int(buttons_.size()) ? buttons_[size_t(i)] : nullptr; }
    QPushButton* waveformLabelButton() const { return nameButton_; }
    ohm::SegmentedControl* segControl() const { return segment_; }
    QScrollArea* scrollView() const { return strip_; }
    QLabel* warningLabel() const { return warningLabel_; }
    int waveform() const { return waveform_; }
    void waveformButtonPressed(int index);
    void segmentedControlPressed(int index);

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void createScrollView();
    void doWaveformButtonAnimation();
    void waveformLabelButtonPressed();
    void checkIsVppAllowed();
    void updateSegControlRelatedText();
    QScrollArea* strip_ = nullptr;
    std::vector<QPushButton*> buttons_;
    QPushButton* nameButton_ = nullptr;
    ohm::SegmentedControl* segment_ = nullptr;
    QLabel* waveformPic_ = nullptr;
    QLabel* labelledPic_ = nullptr;
    QLabel* formulaPic_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    ohm::ScreenTimer* warningTimer_ = nullptr;
    int waveform_ = 0;
    int seg_ = 0;  // 0: field 1 is a peak voltage, 1: a peak-to-peak voltage
    bool scrolling_ = false;  // the screen moves the strip: not the user's position
};
