#pragma once
// The two waveform demonstrations: a scrolling waveform whose frequency
// follows a horizontal drag, and the Fourier series with a chosen number of
// harmonics. Neither has fields, examples or saved calculations.
#include <QAbstractScrollArea>

#include "core/services/ScreenFactory.h"
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QLabel;
class MySineWaveView;
class FourierWaveView;
namespace ohm {
class SegmentedControl;
class Slider;
class Switch;
class ScreenTimer;
}  // namespace ohm

// A horizontally scrollable area over the wave: a drag (or a sideways
// scroll) moves its content offset, which it reports; it draws nothing.
class WaveDragArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit WaveDragArea(QWidget* parent = nullptr);
    // Content as wide as the area plus `extra` points.
    void setExtraWidth(int extra);
    double contentOffsetX() const;
    void setContentOffsetX(double x);

signals:
    void didScroll(double offsetX);

protected:
    bool viewportEvent(QEvent* e) override;

private:
    int extra_ = 320;
    double offset_ = 0;  // in points, not rounded to the bar's steps
    double pressX_ = 0;
    double pressValue_ = 0;
    bool dragging_ = false;
};

class Calc6ViewControllerSub6IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc6ViewControllerSub6IPAD(QWidget* parent = nullptr);
    // Its controls are stored; leaving puts its wave and amplitude slider
    // back as a new page starts, and each appearance runs the start-up anew.
    bool showsAgainAsLeft() const override;

    MySineWaveView* sineWaveLayer() const { return wave_; }
    WaveDragArea* scrollView() const { return scroll_; }
    ohm::SegmentedControl* rangeSegmentedControl() const { return range_; }
    ohm::SegmentedControl* waveformSegmentedControl() const { return waveform_; }
    ohm::Slider* amplitudeSlider() const { return amplitude_; }
    ohm::Switch* vpSwitch() const { return vp_; }
    ohm::Switch* vppSwitch() const { return vpp_; }
    QLabel* VpLabel() const { return vpLabel_; }
    QLabel* VppLabel() const { return vppLabel_; }
    QLabel* sliderLabel() const { return sliderLabel_; }
    QLabel* scrollInfoAtStart() const { return hint_; }
    double scrollOffsetX() const { return offset_; }

    void updateSine();
    void animateSine();
    void startupAnimation();
    void rangeSegmentedControlChanged(int index);
    void waveformSegmentedControlChanged(int index);
    void amplitudeSliderChanged(double value);
    void vpSwitchStateChanged(bool on);
    void vppSwitchStateChanged(bool on);
    void scrollViewDidScroll(double offsetX);

    void decodePicturesAhead() const override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    MySineWaveView* wave_ = nullptr;
    WaveDragArea* scroll_ = nullptr;
    ohm::SegmentedControl* range_ = nullptr;
    ohm::SegmentedControl* waveform_ = nullptr;
    ohm::Slider* amplitude_ = nullptr;
    ohm::Switch* vp_ = nullptr;
    ohm::Switch* vpp_ = nullptr;
    QLabel* vpLabel_ = nullptr;
    QLabel* vppLabel_ = nullptr;
    QLabel* sliderLabel_ = nullptr;
    QLabel* hint_ = nullptr;
    ohm::ScreenTimer* update_ = nullptr;
    ohm::ScreenTimer* animate_ = nullptr;
    ohm::ScreenTimer* fadeHint_ = nullptr;
    double offset_ = 0;
};

class Calc6ViewControllerSub11IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc6ViewControllerSub11IPAD(QWidget* parent = nullptr);
    // Its waveform and harmonics are stored; leaving puts its wave, slider
    // and harmonics controls back as a new page starts.
    bool showsAgainAsLeft() const override;

    FourierWaveView* sineWaveLayer() const { return wave_; }
    ohm::SegmentedControl* waveformSegmentedControl() const { return waveform_; }
    ohm::Slider* fourierFactorSlider() const { return slider_; }
    QLabel* sliderLabel() const { return sliderLabel_; }
    QLabel* numberOfHarmonicsLabel() const { return harmonicsLabel_; }
    QLabel* formulaImageView() const { return formula_; }
    QString formulaName() const { return formulaName_; }
    // Whether the harmonics controls are (or are fading) in view.
    bool harmonicsShown() const { return harmonicsShown_; }

    void updateSine();
    void waveformSegmentedControlChanged(int index);
    void fourierFactorSliderChanged(double value);
    void setFormulaImageView();
    void showZoomableImage();

    void decodePicturesAhead() const override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    FourierWaveView* wave_ = nullptr;
    ohm::SegmentedControl* waveform_ = nullptr;
    ohm::Slider* slider_ = nullptr;
    QLabel* sliderLabel_ = nullptr;
    QLabel* harmonicsLabel_ = nullptr;
    QLabel* formula_ = nullptr;
    QWidget* harmonics_ = nullptr;
    ohm::ScreenTimer* update_ = nullptr;
    QString formulaName_;
    bool harmonicsShown_ = true;
};
