#pragma once
// The four rectifiers: one screen class. The half wave without capacitor has
// three fields, five results and the safety-factor list; the smoothed ones
// five fields and six results. Bridge and centre tap share "C39S3".
#include <QPointer>

#include "core/calculator/CalculatorScreen.h"

namespace ohm {
class Popover;
}

enum class RectifierKind { HalfWave, HalfWaveSmoothed, Bridge, CentreTap };

class RectifierScreen : public CalculatorScreen {
public:
    RectifierScreen(RectifierKind kind, QWidget* parent = nullptr);

    RectifierKind kind() const { return kind_; }
    void doCalculation() override;

    // The half wave's safety-factor list: kept, stored and preselected (no
    // formula reads it). Not part of a saved calculation.
    QPushButton* safetyButton() const { return safetyButton_; }
    int pickerVal() const { return pickerVal_; }
    void showPickerHelperView();
    void returnFromJupPickerHelper(int row);
    ohm::Popover* pickerPopover() const { return picker_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    RectifierKind kind_;
    QPushButton* safetyButton_ = nullptr;
    QPointer<ohm::Popover> picker_;
    int pickerVal_ = 0;
};

class Calc39ViewControllerSub1IPAD : public RectifierScreen {  // half wave, "C39S1"
public:
    explicit Calc39ViewControllerSub1IPAD(QWidget* parent = nullptr);
};

class Calc39ViewControllerSub2IPAD : public RectifierScreen {  // half wave with capacitor, "C39S2"
public:
    explicit Calc39ViewControllerSub2IPAD(QWidget* parent = nullptr);
};

class Calc39ViewControllerSub3IPAD : public RectifierScreen {  // bridge with capacitor, "C39S3"
public:
    explicit Calc39ViewControllerSub3IPAD(QWidget* parent = nullptr);
};

class Calc39ViewControllerSub4IPAD : public RectifierScreen {  // centre tap with capacitor, "C39S3" too
public:
    explicit Calc39ViewControllerSub4IPAD(QWidget* parent = nullptr);
};
