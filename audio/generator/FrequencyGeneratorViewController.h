#pragma once
// The screen of the generator's first three pages (tone, sweep, noise; the
// page comes from Generator::currentGeneratorPage when it is built). It owns
// one tone engine, plays channel 0 of it, keeps every control under its key
// at once and stops all sound, sweeps, countdowns and timers when it leaves.
#include <QPointer>
#include <cmath>
#include <memory>

#include "core/keyboards/MainKeyboard.h"
#include "core/services/ToolScreen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class ZelkTimerLabel;
class GeneratorWaveformView;
class BalancedLinesViewHelper;
class BpmGate;
class FinetuneControlViewController;
class PresetsView;
class WYNotesButtonPopoverViewController;
namespace ohm {
class TextField;
class Slider;
class SegmentedControl;
class ScreenTimer;
class Popover;
namespace audio {
class ToneGenerator;
}
}  // namespace ohm
namespace Generator {
class SweepStepper;
}

class FrequencyGeneratorViewController : public ohm::ViewController, public ToolScreen, public MainKeyboardDelegate {
    Q_OBJECT
public:
    explicit FrequencyGeneratorViewController(QWidget* parent = nullptr);
    ~FrequencyGeneratorViewController() override;

    int page() const { return page_; }
    ohm::audio::ToneGenerator& generator() { return *generator_; }
    double frequency() const { return frequency_; }
    bool isPlaying() const;

    // Controls, for the tests (null where the page has none).
    ohm::TextField* textField1() const { return textField1_; }
    ohm::Slider* frequencySlider() const { return frequencySlider_; }
    ohm::SegmentedControl* linLogControl() const { return linLog_; }
    QPushButton* playPauseButton() const { return playPauseButton_; }
    QPushButton* waveformButton(int tag) const;
    QPushButton* leftRightButton(int tag) const;
    QPushButton* noiseButton(int tag) const;
    QLabel* outOfRangeLabel() const { return outOfRangeLabel_; }
    QLabel* timedPlaybackLabel() const { return timedPlaybackLabel_; }
    QLabel* noticeLabel() const { return noticeLabel_; }
    QLabel* sweepTimeLabel() const { return sweepTimeLabel_; }
    ohm::Slider* sweepSlider() const { return sweepSlider_; }
    ohm::Slider* noiseSlider() const { return noiseSlider_; }
    ohm::SegmentedControl* noiseTypeControl() const { return noiseType_; }
    ohm::SegmentedControl* sweepKindControl() const { return sweepKind_; }
    ohm::SegmentedControl* fixOrVariableControl() const { return fixOrVariable_; }
    QPushButton* repeatButton() const { return repeatButton_; }
    QPushButton* minFrequencyButton() const { return minButton_; }
    QPushButton* maxFrequencyButton() const { return maxButton_; }
    GeneratorWaveformView* waveformView() const { return waveformView_; }
    ZelkTimerLabel* timedPlayback() const { return timedPlayback_.get(); }
    const Generator::SweepStepper* sweep() const { return sweep_.get(); }
    bool sweepRunning() const;
    ohm::Popover* limitsPopover() const { return limitsPopover_; }
    QPushButton* openSequencesButton() const { return openSequencesButton_; }
    QPushButton* saveSequencesButton() const { return saveSequencesButton_; }
    ohm::Popover* sequencePopover() const { return sequencePopover_; }
    // 0 opens the saved configurations, 1 saves the page's first.
    void openOrSaveSequencesButtonPressed(int tag);

    // The page's popovers, one of each kind at a time.
    enum class Pop { Notes, Presets, Phase, Notice, Finetune, Bpm, History, Count };
    ohm::Popover* popover(Pop kind) const;
    WYNotesButtonPopoverViewController* notesViewController() const;
    FinetuneControlViewController* finetuneViewController() const;
    // Section headings by tag (null where the page has none).
    QLabel* headerLabel(int tag) const { return tag >= 0 && tag < 6 ? headerLabels_[tag] : nullptr; }
    PresetsView* presetsView() const { return presetsView_; }
    QPushButton* customPresetsButton() const { return customPresetsButton_; }
    QPushButton* bpmButton() const { return bpmButton_; }
    QLabel* bpmStateLabelMain() const { return bpmStateLabelMain_; }
    BpmGate* bpmGate() const { return bpmGate_; }
    QPushButton* phaseButton() const { return phaseButton_; }
    QPushButton* finetuneButton() const { return finetuneButton_; }
    QPushButton* historyButton() const { return historyButton_; }
    BalancedLinesViewHelper* balancedLineView() const { return balancedLineView_; }

    // The host's commands and hand-overs.
    void playPauseButtonPressed();
    void startPlaying();
    void stopPlaybackWithDelay();
    void remoteStop();
    void volumeAdjustedWithValue(float volume);
    void frequencySliderChanged(double position);
    void waveformButtonPressed(int tag);
    void leftRightButtonPressed(int tag);
    void noiseButtonPressed(int tag);
    void noiseSliderValueChanged(double hz);
    void noiseSegmentedControlAction(int segment);
    void repeatButtonPressed();
    void setSweepStartButtonPressed();
    void setSweepStopButtonPressed();
    // Segments 0..7: -100, -10, -1, -0.1, +0.1, +1, +10, +100 Hz.
    void changeFineTuningSegment(int segment);
    ohm::SegmentedControl* fineTuneControl() const { return fineTune_; }
    // Opens the limits popover: 0 lowest, 1 highest frequency, 2 longest sweep time.
    void showLimitsPopover(int type);
    void limitsPopoverClosed(int type, double value);

    // Popover openers and what the screen does on their answers.
    void showPopoverMusicalNotes();
    void customPresetsButtonPressed();
    void phaseButtonPressed();
    void showNotificationPopoverWithID(int id);
    void finetuneButtonPressed();
    void bpmButtonPressed();
    void openHistoryPopover();
    void playNoteButtonClicked(double hz);
    void presetsButtonPressed(float hz);
    void finetuneViewUpdateFrequency(float hz);
    void returnBalanceValue(float balance);
    void updateBPMValue(float tempo);
    void updateBPMSwitchText();
    void updatePhaseButton();
    void cancelButtonAndClearFlags();
    static void clearAllFlags();

    // MainKeyboardDelegate
    void mainKeyboardDisplayedValue(double value, const QString& unit, double realValue, const QString& realUnit,
                                    double factor) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void buildTonePage();
    void buildFrequencyEntry(class QGridLayout* grid, int& row);
    void buildSweepPage();
    void buildNoisePage();
    void buildCommon();
    void setTexts();
    void editingChanged();
    void doUpdateFromKeyboard();
    void updateOutOfRangeLabel();
    void updateFrequencySlider();
    void configureFrequencySlider();
    void updateWaveformButtons();
    void updateLeftRightButtons();
    void updateWaveFormDrawing();
    void updateMinMaxFrequencyLabelButtons();
    void storeFrequencyKeys();
    void setChannelFrequency(double hz);
    void fixOrVariableSweepChanged();
    void startSweepIfValid();
    void onSweepTimerTick();
    void stopSweep();
    void playNoise();
    void stopNoise();
    void doNoiseButtonAnimation();
    void timerFinished();
    void showNotice(const QString& text);
    void engineLost();
    void applyStyle();
    void styleRepeatButton();
    void handlePlaySequence(const ohm::Notification& n);
    void applyRecordBalance(int64_t id);
    void buildToneExtras(class QGridLayout* grid, int& row);
    QLabel* makeHeader(int tag);
    void buildPresetsView();
    QPushButton* addToolButton(const QString& title, const char* name);
    ohm::Popover* presentPopover(Pop kind, QWidget* content, QSize size, QWidget* anchor);
    void closePopover(Pop kind);
    void closeAllPopovers();
    void saveToHistory();

    int page_ = 0;
    std::unique_ptr<ohm::audio::ToneGenerator> generator_;
    double frequency_ = 1000;
    double lastValidFrequency_ = 1000;
    double stepValue_ = 0.1;
    bool logSlider_ = false;

    ohm::TextField* textField1_ = nullptr;
    MainKeyboard* keyboard_ = nullptr;
    QLabel* hzLabel_ = nullptr;
    QLabel* outOfRangeLabel_ = nullptr;
    ohm::Slider* frequencySlider_ = nullptr;
    ohm::SegmentedControl* linLog_ = nullptr;
    QPushButton* minButton_ = nullptr;
    QPushButton* maxButton_ = nullptr;
    QPushButton* waveformButtons_[5] = {};  // tag 4 opens the musical notes
    QPushButton* leftRightButtons_[3] = {};
    GeneratorWaveformView* waveformView_ = nullptr;
    ohm::SegmentedControl* timeDiv_ = nullptr;
    ohm::SegmentedControl* fineTune_ = nullptr;
    QPushButton* autoButton_ = nullptr;
    QPushButton* playPauseButton_ = nullptr;
    QLabel* timedPlaybackLabel_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    QLabel* headingLabel_ = nullptr;
    std::unique_ptr<ZelkTimerLabel> timedPlayback_;

    // Sweep page.
    ohm::SegmentedControl* sweepKind_ = nullptr;
    ohm::SegmentedControl* fixOrVariable_ = nullptr;
    QLabel* sweepTimeLabel_ = nullptr;
    ohm::Slider* sweepSlider_ = nullptr;
    QPushButton* timeForSweepSliderButton_ = nullptr;
    QPushButton* setSweepStartButton_ = nullptr;
    QPushButton* setSweepStopButton_ = nullptr;
    QLabel* sweepStartFrequencyLabel_ = nullptr;
    QLabel* sweepStopFrequencyLabel_ = nullptr;
    QLabel* volumeSweepExplanationLabel_ = nullptr;
    QLabel* sweepTypeLabel_ = nullptr;
    QPushButton* repeatButton_ = nullptr;
    QWidget* stepPanel_ = nullptr;
    ohm::TextField* stepField1_ = nullptr;
    ohm::TextField* stepField2_ = nullptr;
    QLabel* fullLabel_ = nullptr;
    std::unique_ptr<Generator::SweepStepper> sweep_;

    // Noise page.
    QPushButton* noiseButtons_[7] = {};
    ohm::SegmentedControl* noiseType_ = nullptr;
    ohm::Slider* noiseSlider_ = nullptr;
    QLabel* cutOffFrequencyLabel_ = nullptr;
    QLabel* noiseDescription_ = nullptr;

    ohm::ScreenTimer* stopTimer_ = nullptr;         // ends the stream 0.2 s after a release
    ohm::ScreenTimer* sweepTimer_ = nullptr;
    ohm::ScreenTimer* volumeRestartTimer_ = nullptr;  // 0.1 s of a volume repeat
    ohm::Popover* limitsPopover_ = nullptr;
    QPushButton* openSequencesButton_ = nullptr;
    QPushButton* saveSequencesButton_ = nullptr;
    QPointer<ohm::Popover> sequencePopover_;
    ohm::Observation playSequenceObservation_;

    QLabel* headerLabels_[6] = {};
    QVBoxLayout* presetsSlot_ = nullptr;
    PresetsView* presetsView_ = nullptr;
    QPushButton* customPresetsButton_ = nullptr;
    QPushButton* bpmButton_ = nullptr;
    QLabel* bpmStateLabelMain_ = nullptr;
    BpmGate* bpmGate_ = nullptr;
    QPushButton* phaseButton_ = nullptr;
    QPushButton* finetuneButton_ = nullptr;
    QPushButton* historyButton_ = nullptr;
    BalancedLinesViewHelper* balancedLineView_ = nullptr;
    float lastBalanceState_ = std::nanf("");
    QPointer<ohm::Popover> popovers_[int(Pop::Count)];
    QPointer<WYNotesButtonPopoverViewController> notesViewController_;
    QPointer<FinetuneControlViewController> finetuneViewController_;
};
