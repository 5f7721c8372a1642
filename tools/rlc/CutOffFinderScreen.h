#pragma once
// The cut-off component finders: of the two components of an RC, RL or LC
// filter, the one the user did not change last is computed for the wanted
// cut-off frequency and written back into its own field, in the unit and
// decade that show it. One screen class for the three.
#include <array>

#include "tools/rlc/RlcScreen.h"
#include "tools/rlc/formulas/RlcFormulas.h"

class QLabel;

struct FinderDecl {
    QString prefix;
    int sub = 7;  // pictures "Calc2_subNN_..."
    // The components of fields 1 and 2.
    RlcFormulas::Component first = RlcFormulas::Component::Resistance;
    RlcFormulas::Component second = RlcFormulas::Component::Capacitance;
    LangText heading;
};

class CutOffFinderScreen : public RlcScreen {
public:
    void decodePicturesAhead() const override;
    explicit CutOffFinderScreen(const FinderDecl& decl, QWidget* parent = nullptr);

    void doCalculation() override;
    void exampleButtonPressed() override;
    void showFMHelperView() override;

    // 0: field 1 is the input and field 2 computed; 1: the reverse.
    int selField() const { return selField_; }
    int computedField() const { return selField_ == 0 ? 2 : 1; }
    // "R is calculated" and the formula of field k's component, shown while k is computed.
    QWidget* computedMark(int k) const { return k == 1 ? mark1_ : mark2_; }
    // The "out of range!" note inside field k.
    QLabel* rangeNote(int k) const { return k == 1 ? note1_ : note2_; }

protected:
    QString formulaPicture(int k) const;
    void viewDidLoad() override;
    void loadScreenKeys() override;
    void presentMacUnitPopover(QPushButton* button, int field) override;

private:
    // Field k's text, unit and decade as shown: compared part by part, not joined on every key.
    std::array<QString, 3> snapshot(int k) const;
    int changedComponent() const;
    void writeBack(int k, double value);
    void applyColours();
    void buildOwnWidgets();

    FinderDecl finder_;
    int selField_ = 0;
    bool fromStore_ = true;  // the next computation keeps the stored choice
    int macField_ = 0;       // the field whose Mac unit popover is open
    int shownMark_ = 0;      // the computed field whose mark shows
    std::array<QString, 3> seen_[3];  // fields 1 and 2 as the last computation left them
    QString preset_[3];      // unit and decade their keyboards were last set to
    bool markShown_[3] = {};  // of fields 1 and 2: the computed mark and the range note shown
    bool noteShown_[3] = {};
    QWidget* mark1_ = nullptr;
    QWidget* mark2_ = nullptr;
    QLabel* note1_ = nullptr;
    QLabel* note2_ = nullptr;
};
