#pragma once
// A bipolar transistor switching a load: base resistors, gains, powers and
// the warnings, NPN (load from the supply) and PNP (load to ground) alike.
#include "tools/transistor/TransistorScreen.h"

enum class SwitchKind { NPN, PNP };

class SwitchScreen : public TransistorScreen {
public:
    SwitchScreen(SwitchKind kind, QWidget* parent = nullptr);
    void doCalculation() override;
    QLabel* errorLabel() const { return error_; }
    QPushButton* safetyFactorButton() const { return safety_; }
    QCheckBox* switchE12() const { return e12_; }
    // The note above the values to choose a transistor by.
    QLabel* recommendedNote() const { return recommended_; }
    double safetyFactor() const;

protected:
    void viewDidLoad() override;

private:
    void doSafetyButtonText();
    // The text of a resistor drawn with its value, kept by the value: most
    // keys leave the drawing's resistors as they were.
    const QString& resistorText(int tag, double ohms);
    struct ResistorText {
        bool made = false;
        double ohms = 0;
        QString text;
    };
    ResistorText resistorTexts_[3];
    SwitchKind kind_;
    QLabel* error_ = nullptr;
    QPushButton* safety_ = nullptr;
    QCheckBox* e12_ = nullptr;
    QLabel* recommended_ = nullptr;
};

class Calc8ViewControllerSub2IPAD : public SwitchScreen {
public:
    explicit Calc8ViewControllerSub2IPAD(QWidget* parent = nullptr) : SwitchScreen(SwitchKind::NPN, parent) {}
};
class Calc8ViewControllerSub3IPAD : public SwitchScreen {
public:
    explicit Calc8ViewControllerSub3IPAD(QWidget* parent = nullptr) : SwitchScreen(SwitchKind::PNP, parent) {}
};
