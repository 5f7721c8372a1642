#pragma once
// The Function Generator tool: five pages under a segmented selector and the
// output-level panel along the bottom. It builds a new page screen for every
// page shown and never starts or stops sound itself.
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QScrollArea;
class FrequencyGeneratorViewController;
class JupViewController;
namespace ohm {
class SegmentedControl;
class Slider;
class ScreenTimer;
}  // namespace ohm

// The app's own output level (the stand-in for a system volume): stored,
// applied to every sample, "[MUTED]" at 0, and shown in a small display that
// closes one second after the last change.
class MasterVolumeView : public QWidget {
    Q_OBJECT
public:
    explicit MasterVolumeView(QWidget* parent = nullptr);
    ohm::Slider* slider() const { return slider_; }
    QLabel* muteLabel() const { return mute_; }
    QLabel* popupLabel() const { return popup_; }
    void checkIfMuted();
    void setVolume(float v);  // as a change of the slider
    std::function<void(float)> masterVolumeAdjusted;
    static float storedVolume();
    // The stored volume and its caption, no display: as made.
    void fromStore();

private:
    void delayedVolumeUpdate();
    ohm::Slider* slider_;
    QLabel* caption_;
    QLabel* mute_;
    QLabel* popup_;
    ohm::ScreenTimer* updateTimer_;
    ohm::ScreenTimer* popupTimer_;
};

class Calc6ViewControllerSub4IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc6ViewControllerSub4IPAD(QWidget* parent = nullptr);
    ~Calc6ViewControllerSub4IPAD() override;

    ohm::SegmentedControl* segmentedControl() const { return segments_; }
    QLabel* subTitleTextLabel() const { return title_; }
    MasterVolumeView* masterVolumeView() const { return volume_; }
    // The page screen on show (null on pages 3 and 4).
    FrequencyGeneratorViewController* generatorPage() const { return generator_; }
    JupViewController* dualPage() const { return dual_; }
    ohm::ViewController* currentPage() const { return page_; }
    void segmentedControlClicked(int index);
    static QString titleForPage(int page);
    void decodePicturesAhead() const override;  // its pages' pictures on the selector
    // Leaving stops the page's sound and puts it back as a new one stands.
    bool showsAgainAsLeft() const override;

protected:
    explicit Calc6ViewControllerSub4IPAD(bool phone, QWidget* parent);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    void loadPage(int page);
    void loadText();
    bool phone_ = false;
    ohm::SegmentedControl* segments_ = nullptr;
    QLabel* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* area_ = nullptr;
    MasterVolumeView* volume_ = nullptr;
    ohm::ViewController* page_ = nullptr;
    FrequencyGeneratorViewController* generator_ = nullptr;
    JupViewController* dual_ = nullptr;
};

class Calc6ViewControllerSub4IPHONE : public Calc6ViewControllerSub4IPAD {
    Q_OBJECT
public:
    explicit Calc6ViewControllerSub4IPHONE(QWidget* parent = nullptr);
};
