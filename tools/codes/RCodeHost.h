#pragma once
// The R code converter: a two-segment switch between the 3- and the
// 4-character SMD resistor code screens, which it owns and leads through
// their appearance steps; the side bar's example and saved calculations go
// to the screen on show.
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QVBoxLayout;
class CodeConverterScreen;
namespace ohm {
class SegmentedControl;
}

class Calc24ViewControllerSub6IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc24ViewControllerSub6IPAD(QWidget* parent = nullptr);
    ~Calc24ViewControllerSub6IPAD() override;
    // The variant shown is stored; the screen in it decides.
    bool showsAgainAsLeft() const override;
    void decodePicturesAhead() const override;  // the stored variant's

    void exampleButtonPressed() override;
    void showFMHelperView() override;

    void segmentedControlClicked(int segment);
    void loadCalc24_Sub6a_View();
    void loadCalc24_Sub6b_View();

    ohm::SegmentedControl* segmentedControl() const { return segments_; }
    // The child on show (3-character screen for "C24S6PreviousCalc" 1, else 4).
    CodeConverterScreen* child() const { return child_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void show(CodeConverterScreen* next, int previousCalc);

    ohm::SegmentedControl* segments_ = nullptr;
    QLabel* subTitle_ = nullptr;
    QVBoxLayout* area_ = nullptr;
    CodeConverterScreen* child_ = nullptr;
};

// The phone host: the same host in the phone's layout.
class Calc24ViewControllerSub6IPHONE : public Calc24ViewControllerSub6IPAD {
    Q_OBJECT
public:
    explicit Calc24ViewControllerSub6IPHONE(QWidget* parent = nullptr);
};
