#pragma once
// A tool that is a row of segments over a few calculator screens (the
// attenuator pads, Kirchhoff's two laws). The host owns the screen it shows
// and leads it through appearing and disappearing; the side bar's commands
// reach that screen only. "<prefix>PreviousCalc" names the screen (1-based),
// "<prefix>SegmentedControl" its segment; a stored number out of range is
// clamped and the segment always follows the screen shown.
#include <QString>
#include <functional>
#include <vector>

#include "core/calculator/ScreenDecl.h"
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QVBoxLayout;
namespace ohm {
class SegmentedControl;
}

struct SegmentHostDecl {
    QString prefix;  // "C1S7"
    LangText heading;
    std::vector<LangText> titles;
    std::vector<std::function<ohm::ViewController*()>> screens;
};

class SegmentHost : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit SegmentHost(SegmentHostDecl decl, QWidget* parent = nullptr);
    ~SegmentHost() override;
    // The segment shown is stored; the screen in it decides.
    bool showsAgainAsLeft() const override { return shown_ && shown_->showsAgainAsLeft(); }

    void exampleButtonPressed() override;
    void showFMHelperView() override;

    // The segment's action: stores it and shows its screen.
    void segmentedControlClicked(int index);
    // Shows screen n (1-based), made anew from its stored keys.
    void loadScreen(int n);

    // The pictures of the screen it will show, decoded ahead as a calculator's are.
    void decodePicturesAhead() const override;

    ohm::ViewController* shownScreen() const { return shown_; }
    int shownNumber() const { return number_; }
    ohm::SegmentedControl* segmentedControl() const { return segments_; }
    QLabel* heading() const { return heading_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    SegmentHostDecl decl_;
    ohm::SegmentedControl* segments_ = nullptr;
    QLabel* heading_ = nullptr;
    QVBoxLayout* container_ = nullptr;
    ohm::ViewController* shown_ = nullptr;
    int number_ = 0;
};
