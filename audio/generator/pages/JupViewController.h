#pragma once
// The generator's dual-tone page: two independent tones, channel 0 on the
// left output and channel 1 on the right, each with its own field, slider,
// amplitude, waveform, phase, fine-tune panel, play button and countdowns,
// through one engine of its own. Every change is stored at once; leaving the
// page stops both channels, their countdowns, timers and popovers.
#include <QPointer>
#include <memory>

#include "core/keyboards/MainKeyboard.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class ZelkTimerLabel;
class JupFinetuneControlViewController;
namespace ohm {
class Popover;
class ScreenTimer;
class Slider;
class TextField;
namespace audio {
class ToneGenerator;
}
}  // namespace ohm

class JupViewController : public ohm::ViewController, public MainKeyboardDelegate {
    Q_OBJECT
public:
    explicit JupViewController(QWidget* parent = nullptr);
    ~JupViewController() override;

    ohm::audio::ToneGenerator& generator() { return *generator_; }
    double frequency(int side) const { return side ? frequency02_ : frequency01_; }
    static double amplitude(int side);

    // Controls by side (0 left, 1 right).
    ohm::TextField* textField(int side) const { return fields_[side]; }
    ohm::Slider* frequencySlider(int side) const { return frequencySliders_[side]; }
    ohm::Slider* amplitudeSlider(int side) const { return amplitudeSliders_[side]; }
    QPushButton* waveformButton(int side, int tag) const { return waveButtons_[side][tag]; }
    QPushButton* playPauseButton(int side) const { return playButtons_[side]; }
    QPushButton* phaseButton(int side) const { return phaseButtons_[side]; }
    QPushButton* finetuneButton(int side) const { return finetuneButtons_[side]; }
    QPushButton* minFrequencyButton(int side) const { return minButtons_[side]; }
    QPushButton* maxFrequencyButton(int side) const { return maxButtons_[side]; }
    QPushButton* openSequencesButton() const { return openButton_; }
    QPushButton* saveSequencesButton() const { return saveButton_; }
    QPushButton* historyButton() const { return historyButton_; }
    QLabel* infoLine(int side) const { return infoLines_[side]; }
    QLabel* timedPlaybackLabel(int side) const { return countdownLabels_[side]; }
    ZelkTimerLabel* timedPlayback(int side) const { return countdowns_[side].get(); }
    ohm::Popover* finetunePopover() const { return finetunePopover_; }
    JupFinetuneControlViewController* finetunePanel() const;
    ohm::Popover* sequencePopover() const { return sequencePopover_; }
    ohm::Popover* historyPopover() const { return historyPopover_; }
    ohm::Popover* rangePopover() const { return rangePopover_; }
    ohm::Popover* phasePopover() const { return phasePopover_; }

    void playPause(int side);
    void frequencySliderChanged(int side, double position);
    void amplitudeSliderChanged(int side, double value);
    void waveformButtonPressed(int side, int tag);
    void finetuneButtonPressed(int side);
    void showPopoverPhaseView(int side);
    void minMaxFrequencyLabelButtonPressed(int tag);
    void openOrSaveSequencesButtonPressed(int tag);
    void openHistoryPopover();
    void volumeAdjustedWithValue(float v);

    void startPlaying();
    void stopPlayBackWithDelay();
    void triggerPlayPause();

    void mainKeyboardDisplayedValue(double value, const QString& unit, double realValue, const QString& realUnit,
                                    double factor) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void buildSide(int side, class QGridLayout* grid, int column);
    // What building reads from the store into the shared state, and mends there.
    void readStore();
    // A side's field, level and channel from the store.
    void sideFromStore(int side);
    // After leaving, as a new page stands (the store read again, a new engine's settings).
    void standAsNew();
    void editingChanged();
    void handlePlaySequence(const ohm::Notification& n);
    void handleNotice(const std::string& name);
    void resumePlaybackAfterFrequencyUpdated();
    void scheduleResume(double seconds);
    void fullStart(int side);
    void timerFinished(int side);
    void fadeInTimerLabel(int side);
    void updateLabels();
    void updateFrequencySliders();
    void updateWaveformButtons(int side);
    void updatePhaseButton();
    void markField(int side);
    void setFrequencyFromText(int side);
    void applyStyle();
    bool frequencyPlayable(int side) const;

    std::unique_ptr<ohm::audio::ToneGenerator> generator_;
    double frequency01_ = 440, frequency02_ = 1000;
    double stepValue_ = 0.1;
    bool logSliders_ = false;

    ohm::TextField* fields_[2] = {};
    MainKeyboard* keyboards_[2] = {};
    ohm::Slider* frequencySliders_[2] = {};
    ohm::Slider* amplitudeSliders_[2] = {};
    QPushButton* waveButtons_[2][4] = {};
    QPushButton* playButtons_[2] = {};
    QPushButton* phaseButtons_[2] = {};
    QPushButton* finetuneButtons_[2] = {};
    QPushButton* minButtons_[2] = {};
    QPushButton* maxButtons_[2] = {};
    QLabel* infoLines_[2] = {};
    QLabel* headings_[2] = {};
    QLabel* countdownLabels_[2] = {};
    std::unique_ptr<ZelkTimerLabel> countdowns_[2];
    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* historyButton_ = nullptr;

    // The pending engine stop: a start cancels it, so it never ends a new output.
    ohm::ScreenTimer* stopTimer_ = nullptr;
    ohm::ScreenTimer* startCheckTimer_ = nullptr;
    ohm::ScreenTimer* resumeTimer_ = nullptr;
    QPointer<ohm::Popover> finetunePopover_;
    QPointer<ohm::Popover> sequencePopover_;
    QPointer<ohm::Popover> historyPopover_;
    QPointer<ohm::Popover> rangePopover_;
    QPointer<ohm::Popover> phasePopover_;
    ohm::Observation playSequenceObservation_;
    ohm::Observation noticeObservations_[3];  // background stop, lock-screen pause and play
};
