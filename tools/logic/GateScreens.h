#pragma once
// The eight gate trainers: one or two inputs toggled by a click, the output
// at once, the symbol in the IEC, ANSI or DIN shapes chosen for all eight.
// Every state lives in the settings store.
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"
#include "tools/logic/formulas/LogicCircuits.h"

class QLabel;
class QPushButton;
class QWidget;
namespace ohm {
class SegmentedControl;
}
namespace LogicKit {
class PictureLabel;
}

class GateScreen : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    // n: the number of the class name (2 buffer .. 9 XNOR).
    GateScreen(LogicCircuits::Gate gate, int n, QWidget* parent = nullptr);
    bool showsAgainAsLeft() const override { return !runsAnything(); }
    void decodePicturesAhead() const override;

    LogicCircuits::Gate gate() const { return gate_; }
    int inputCount() const { return LogicCircuits::inputCount(gate_); }
    // The visible button of input 1 or 2; its state as shown.
    QPushButton* inputButton(int input) const;
    int shownInput(int input) const;
    int shownOutput() const;
    ohm::SegmentedControl* standardControl() const { return standard_; }
    // The symbol views' opacity (IEC, ANSI, DIN).
    double symbolOpacity(int standard) const;
    LogicKit::PictureLabel* symbol(int standard) const { return symbols_[standard]; }
    LogicKit::PictureLabel* furtherPicture() const { return further_; }
    QImage zoomImage(bool symbolTapped) const;
    QString inputKey(int input) const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void doDrawingAnimation();
    void doButtonAnimation();
    void toggle(int input);
    long long state(int input) const;

    LogicCircuits::Gate gate_;
    int n_;
    ohm::SegmentedControl* standard_ = nullptr;
    LogicKit::PictureLabel* symbols_[3] = {};
    QPushButton* zero_[2] = {};
    QPushButton* one_[2] = {};
    QLabel* outZero_ = nullptr;
    QLabel* outOne_ = nullptr;
    QWidget* strip_ = nullptr;
    LogicKit::PictureLabel* further_ = nullptr;
};

#define OHM_GATE_SCREEN(n, gateName)                                                              \
    class Calc34ViewControllerSub##n##IPAD : public GateScreen {                                 \
    public:                                                                                      \
        explicit Calc34ViewControllerSub##n##IPAD(QWidget* parent = nullptr)                     \
            : GateScreen(LogicCircuits::Gate::gateName, n, parent) {}                            \
    };
OHM_GATE_SCREEN(2, Buffer)
OHM_GATE_SCREEN(3, Inverter)
OHM_GATE_SCREEN(4, And)
OHM_GATE_SCREEN(5, Or)
OHM_GATE_SCREEN(6, Nand)
OHM_GATE_SCREEN(7, Nor)
OHM_GATE_SCREEN(8, Xor)
OHM_GATE_SCREEN(9, Xnor)
#undef OHM_GATE_SCREEN
