#pragma once
// The phase popover: for each output channel a slider over -180..180
// degrees, its read-out, five presets and a one-degree stepper, with a
// preview that draws both channels over each other and a Reset. Both phases
// live in the store (radians) and every change is reported.
#include <QSize>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace ohm {
class ScreenTimer;
class SegmentedControl;
class Slider;
}  // namespace ohm

// One preview trace. Each property change glides from the shown value to
// the new one; a frame timer runs only while a glide is under way.
class PVSineWaveView : public QWidget {
public:
    explicit PVSineWaveView(QWidget* parent = nullptr);
    void setAmplitude(double a) { glide(0, a); }
    void setFrequency(double f) { glide(1, f); }
    void setPhase(double p) { glide(2, p); }
    void setWaveform(int k) { glide(3, k); }
    double amplitude() const { return shown_[0]; }
    double frequency() const { return shown_[1]; }
    double phase() const { return shown_[2]; }
    int waveform() const;
    bool isAnimating() const;
    QColor colour;

    static constexpr double glideSeconds = 0.25;

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void glide(int property, double to);
    void finishGlide();
    void frame();
    double from_[4] = {}, to_[4] = {}, shown_[4] = {};
    bool started_[4] = {};
    long long elapsedMs_ = 0;
    ohm::ScreenTimer* frames_;
};

class WYPhaseButtonPopoverViewController : public QWidget {
public:
    explicit WYPhaseButtonPopoverViewController(QSize popoverSize, QWidget* parent = nullptr);

    std::function<void(WYPhaseButtonPopoverViewController*)> sliderLeftPhaseChanged;
    std::function<void(WYPhaseButtonPopoverViewController*)> sliderRightPhaseChanged;
    std::function<void(WYPhaseButtonPopoverViewController*)> exitPhaseButtonClicked;
    // Radians, set just before the side's callback.
    double leftPhaseValue = 0, rightPhaseValue = 0;

    // Process-wide: set when the popover shows; the screens clear it.
    static bool& phasePopoverIsOpen();

    ohm::Slider* slider(int side) const { return sliders_[side]; }
    QLabel* readOut(int side) const { return readOuts_[side]; }
    QPushButton* presetButton(int side, int degrees) const;
    ohm::SegmentedControl* stepper(int side) const { return steppers_[side]; }
    PVSineWaveView* preview(int side) const { return previews_[side]; }
    QPushButton* resetButton() const { return reset_; }

    // Handlers, side 0 left, 1 right.
    void sliderValueChanged(int side, double radians);
    void buttonSetPhase(int side, int degrees);
    void phaseTuneSegmentControlAction(int side, bool plus);
    void resetButtonPressed();
    void updateWaveformDrawing();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void sendSelector(int side);
    void setSide(int side, double radians, const QString& readOut);

    ohm::Slider* sliders_[2] = {};
    QLabel* readOuts_[2] = {};
    QPushButton* presets_[2][5] = {};
    ohm::SegmentedControl* steppers_[2] = {};
    PVSineWaveView* previews_[2] = {};
    QPushButton* reset_ = nullptr;
    bool reported_ = false;
};
