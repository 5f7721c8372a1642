#pragma once
// The EIA-96 marking on three wheels (first digit, second digit, letter):
// the marking as printed and the resistance it stands for. The wheel rows
// are stored at once.
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"
#include "tools/codes/formulas/CeramicCode.h"

class QLabel;
namespace ohm {
class WheelPicker;
}

class Calc24ViewControllerSub10IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc24ViewControllerSub10IPAD(QWidget* parent = nullptr);
    bool showsAgainAsLeft() const override { return !runsAnything(); }  // its wheels and switches are stored
    void decodePicturesAhead() const override;

    void didSelectRow(int row, int wheel);
    void updatePicker();
    void showResult();

    ohm::WheelPicker* pickerView() const { return picker_; }
    QLabel* inputLabel() const { return inputLabel_; }
    QLabel* resultLabel() const { return resultLabel_; }

protected:
    void viewDidLoad() override;

private:
    int storedRow(int wheel) const;
    QString entry(int list, int row) const;

    codes::CeramicList lists_;
    ohm::WheelPicker* picker_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* picture_ = nullptr;
};
