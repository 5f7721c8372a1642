#pragma once
// The screen of the generator's first three pages (tone, sweep, noise; the
// page comes from Generator::state().page when it is built). It owns one tone
// engine and plays channel 0 of it, the play row, the countdowns, the tools
// row and the popovers; one page controller (audio/generator/single) builds
// and runs the page's own controls. Every control keeps its key at once, and
// leaving stops all sound, sweeps, countdowns and timers.
#include <QPointer>
#include <cmath>
#include <memory>

#include "core/keyboards/MainKeyboard.h"
#include "core/services/ToolScreen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ViewController.h"

class QAbstractButton;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ZelkTimerLabel;
class GeneratorWaveformView;
class BalancedLinesViewHelper;
class BpmGate;
class FinetuneControlViewController;
class FrequencyEntry;
class GeneratorPage;
class NoisePage;
class SweepPage;
class TonePage;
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

    int page() const { return pageIndex_; }
    ohm::audio::ToneGenerator& generator() { return *generator_; }
    double frequency() const;
    bool isPlaying() const;

    // Controls, for the tests (null where the page has none).
    ohm::TextField* textField1() const;
    ohm::Slider* frequencySlider() const;
    ohm::SegmentedControl* linLogControl() const;
    QPushButton* playPauseButton() const { return playPauseButton_; }
    QPushButton* waveformButton(int tag) const;
    QPushButton* leftRightButton(int tag) const;
    QAbstractButton* noiseButton(int tag) const;
    QLabel* outOfRangeLabel() const;
    QLabel* timedPlaybackLabel() const { return timedPlaybackLabel_; }
    QLabel* noticeLabel() const { return noticeLabel_; }
    QLabel* sweepTimeLabel() const;
    ohm::Slider* sweepSlider() const;
    ohm::Slider* noiseSlider() const;
    ohm::SegmentedControl* noiseTypeControl() const;
    ohm::SegmentedControl* sweepKindControl() const;
    ohm::SegmentedControl* fixOrVariableControl() const;
    QPushButton* repeatButton() const;
    QPushButton* minFrequencyButton() const;
    QPushButton* maxFrequencyButton() const;
    GeneratorWaveformView* waveformView() const;
    ZelkTimerLabel* timedPlayback() const { return timedPlayback_.get(); }
    const Generator::SweepStepper* sweep() const;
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
    PresetsView* presetsView() const;
    QPushButton* customPresetsButton() const;
    QPushButton* bpmButton() const { return bpmButton_; }
    QLabel* bpmStateLabelMain() const { return bpmStateLabelMain_; }
    BpmGate* bpmGate() const;
    QPushButton* phaseButton() const { return phaseButton_; }
    QPushButton* finetuneButton() const { return finetuneButton_; }
    QPushButton* historyButton() const { return historyButton_; }
    BalancedLinesViewHelper* balancedLineView() const { return balancedLineView_; }

    // The host's commands and hand-overs.
    // Starts the tone (after the delay, when one is set) or pauses it, which
    // puts the lowest frequency in a field past the range; the play button
    // shows which. The button, the frequency entry and the notes call it.
    void setPlaying(bool start);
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
    ohm::SegmentedControl* fineTuneControl() const;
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

    // What the pages build with and call back.
    QLabel* makeHeader(int tag);
    // The tools row: phase (tone and sweep), fine tune, BPM with its state (tone) and history.
    void buildTools(QGridLayout* grid, int& row, bool phase, bool bpm);
    // The channel buttons, the balance line over the first.
    void buildBalanceButtons(QHBoxLayout* row);
    // The stored balance, cleaned: the engine plays it, the buttons mark it.
    void updateLeftRightButtons();
    // The stored waveform (a damaged index plays the sine) goes to channel 0; returns it.
    int playStoredWaveform();
    // A record's frequency, waveform, balance, BPM and phase, for the tone and sweep pages.
    void applyFrequencyRecord(int64_t id);
    void applyRecordBalance(int64_t id);
    void waveChanged();
    void setTexts();
    void saveToHistory();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void buildPlayRow(QVBoxLayout* column);
    void timerFinished();
    void showNotice(const QString& text);
    void engineLost();
    void applyStyle();
    // What building reads from the store into the shared state, and mends there.
    void readStore();
    // The page after leaving, as a new one stands (the store read again, a new engine's settings).
    void standAsNew();
    void handlePlaySequence(const ohm::Notification& n);
    QPushButton* addToolButton(const QString& title, const char* name);
    // The popover of `kind`, the previous one closed, for a content to be built in.
    QWidget* popoverHost(Pop kind);
    ohm::Popover* presentPopover(Pop kind, QWidget* content, QSize size, QWidget* anchor);
    void closePopover(Pop kind);
    void closeAllPopovers();
    FrequencyEntry* entry() const;

    int pageIndex_ = 0;
    std::unique_ptr<ohm::audio::ToneGenerator> generator_;
    std::unique_ptr<GeneratorPage> page_;
    // The page as its own kind: exactly one is set.
    TonePage* tone_ = nullptr;
    SweepPage* sweep_ = nullptr;
    NoisePage* noise_ = nullptr;

    QPushButton* playPauseButton_ = nullptr;
    QLabel* timedPlaybackLabel_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    std::unique_ptr<ZelkTimerLabel> timedPlayback_;
    ohm::ScreenTimer* stopTimer_ = nullptr;  // ends the stream 0.2 s after a release
    QPointer<ohm::Popover> limitsPopover_;   // deletes itself once closed
    QPushButton* openSequencesButton_ = nullptr;
    QPushButton* saveSequencesButton_ = nullptr;
    QPointer<ohm::Popover> sequencePopover_;
    ohm::Observation playSequenceObservation_;

    QLabel* headerLabels_[6] = {};
    // The tools row; phase and BPM only where the page has them.
    QPushButton* phaseButton_ = nullptr;
    QPushButton* finetuneButton_ = nullptr;
    QPushButton* bpmButton_ = nullptr;
    QLabel* bpmStateLabelMain_ = nullptr;
    QPushButton* historyButton_ = nullptr;
    // The channel buttons and balance line (tone page).
    QPushButton* leftRightButtons_[3] = {};
    BalancedLinesViewHelper* balancedLineView_ = nullptr;
    float lastBalanceState_ = std::nanf("");
    QPointer<ohm::Popover> popovers_[int(Pop::Count)];
    QPointer<WYNotesButtonPopoverViewController> notesViewController_;
    QPointer<FinetuneControlViewController> finetuneViewController_;
};
