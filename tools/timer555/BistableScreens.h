#pragma once
// The two 555 demonstrations without inputs: bistable operation (S1 sets the
// output, S2 resets it; forgotten on leaving) and the bistable multivibrator
// (one button toggles the output; kept under "calc4_Sub4_togNr").
#include <QImage>

#include "core/services/ToolScreen.h"
#include "tools/opamp/OpAmpPages.h"

class QPushButton;

class Timer555BistablePage : public OpAmpPage, public ToolScreen {
public:
    bool ledLit() const;
    QLabel* led() const { return led_; }
    QPushButton* button(int n) const { return n == 1 ? first_ : second_; }
    // Set or reset is forgotten on leaving: a new page starts dark.
    bool showsAgainAsLeft() const override { return OpAmpPage::showsAgainAsLeft() && (kind_ == Kind::Toggle || !ledLit()); }

protected:
    enum class Kind { SetReset, Toggle };
    Timer555BistablePage(Kind kind, QWidget* parent) : OpAmpPage(parent), kind_(kind) {}
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;
    void showLed(bool lit);

private:
    Kind kind_;
    QLabel* led_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* second_ = nullptr;
    QImage on_, off_;
};

class Calc4ViewControllerSub2IPAD : public Timer555BistablePage {
public:
    explicit Calc4ViewControllerSub2IPAD(QWidget* parent = nullptr) : Timer555BistablePage(Kind::SetReset, parent) {}
    void switch01Pressed() { showLed(true); }
    void switch02Pressed() { showLed(false); }
};

// Heads or tails: S runs the clock of a toggling flip-flop; on release it
// holds at random with L1 (1) or L2 (0) lit; the last outcome is kept under
// "calc4_Sub8_randNum".
class Calc4ViewControllerSub8IPAD : public OpAmpPage, public ToolScreen {
public:
    explicit Calc4ViewControllerSub8IPAD(QWidget* parent = nullptr) : OpAmpPage(parent) {}
    void switch01Pressed();
    int outcome() const { return outcome_; }
    QLabel* led(int outcome) const { return outcome == 1 ? l1_ : l2_; }
    QPushButton* tossButton() const { return toss_; }
    // Tests draw from a sequence of their own; the program from a seeded generator.
    static void setTossForTests(int (*toss)());

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;

private:
    void show(int outcome);
    QLabel* l1_ = nullptr;
    QLabel* l2_ = nullptr;
    QPushButton* toss_ = nullptr;
    int outcome_ = 0;
};

class Calc4ViewControllerSub4IPAD : public Timer555BistablePage {
public:
    explicit Calc4ViewControllerSub4IPAD(QWidget* parent = nullptr) : Timer555BistablePage(Kind::Toggle, parent) {}
    void switch01Pressed();
};
