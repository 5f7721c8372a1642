#pragma once
// The two-transistor bistable multivibrator: two tact switches set it into
// one of its two stable states, two LEDs show which one it holds. Nothing is
// stored: a new screen starts with the right LED lit.
#include <QImage>

#include "core/services/ToolScreen.h"
#include "tools/opamp/OpAmpPages.h"

class QPushButton;

class Calc8ViewControllerSub6IPAD : public OpAmpPage, public ToolScreen {
public:
    explicit Calc8ViewControllerSub6IPAD(QWidget* parent = nullptr) : OpAmpPage(parent) {}
    // The first switch: left LED lit, right LED dark; the second the reverse.
    void runCalc086TactSwitchPosition1Routine();
    void runCalc086TactSwitchPosition2Routine();
    bool ledLit(bool left) const;
    QLabel* led(bool left) const { return left ? left_ : right_; }
    QPushButton* tactSwitch(int n) const { return n == 1 ? switch1_ : switch2_; }
    // Nothing is stored: only the state a new screen starts in shows again.
    bool showsAgainAsLeft() const override { return OpAmpPage::showsAgainAsLeft() && !ledLit(true) && ledLit(false); }

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;

private:
    void light(QLabel* led, bool lit);
    QLabel* left_ = nullptr;
    QLabel* right_ = nullptr;
    QPushButton* switch1_ = nullptr;
    QPushButton* switch2_ = nullptr;
    QImage lit_, unlit_;
};
