#pragma once
// Identification of the temperature-characteristic code of ceramic
// capacitors: class 1 or 2, EIA or IEC/EN, one wheel per code character,
// the code and what each character means. Every choice is stored at once,
// each mode keeps its own rows.
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"
#include "tools/codes/formulas/CeramicCode.h"

#include <array>

class QLabel;
class QTextEdit;
namespace ohm {
class SegmentedControl;
class WheelPicker;
}  // namespace ohm

class Calc24ViewControllerSub9IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc24ViewControllerSub9IPAD(QWidget* parent = nullptr);
    bool showsAgainAsLeft() const override { return !runsAnything(); }  // its wheels and switches are stored

    void classSegmentedControlChanged(int index);
    void segmentedControlChanged(int index);
    void didSelectRow(int row, int column);
    void updatePicker();
    void showResult();
    void updateClassText();

    int mode() const;
    ohm::WheelPicker* pickerView() const { return picker_; }
    ohm::SegmentedControl* classSegmentedControl() const { return classControl_; }
    ohm::SegmentedControl* segmentedControl() const { return standardControl_; }
    QLabel* resultLabel() const { return resultLabel_; }
    QLabel* resultTextView() const { return resultText_; }
    QLabel* classTextView() const { return classText_; }

protected:
    void viewDidLoad() override;

private:
    std::array<codes::CeramicList, 8> lists_;  // code and meaning list per mode
    ohm::WheelPicker* picker_ = nullptr;
    ohm::SegmentedControl* classControl_ = nullptr;
    ohm::SegmentedControl* standardControl_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* resultText_ = nullptr;
    QLabel* classText_ = nullptr;
};
