#pragma once
// The fine-tune board (amplitude, output gain and frequency nudged by
// press-and-hold -/+ buttons) and its step settings panel.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace ohm {
namespace schema {
struct RealKey;
}
class Popover;
class ScreenTimer;
class SegmentedControl;
class TextField;
}  // namespace ohm

// A -/+ pair's repeat: 0.25 s, then shorter by `decrement` while above
// `floor`; ends on release, cancel, leaving or the panel hiding.
class HoldRepeat : public QObject {
public:
    HoldRepeat(QObject* owner, float decrement, double floor, std::function<void(int tag)> step);
    void attach(QPushButton* button, int tag);
    void stop();
    bool isActive() const;
    float interval() const { return interval_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tick();
    float decrement_;
    double floor_;
    std::function<void(int)> step_;
    ohm::ScreenTimer* timer_;
    float interval_ = 0.25f;
    int tag_ = 0;
};

class FineTuneSettingsControlViewController : public QWidget {
public:
    FineTuneSettingsControlViewController(float frameWidth, float frameHeigth, float sysVolume, bool fChangeEnabledFlag,
                                          QWidget* parent = nullptr);

    std::function<void(FineTuneSettingsControlViewController*)> exitButtonClicked;
    std::function<void(FineTuneSettingsControlViewController*)> didDisappear;

    ohm::TextField* levelStepField() const { return textField1_; }
    ohm::TextField* frequencyStepField() const { return textField2_; }
    ohm::SegmentedControl* modeControl() const { return mode_; }
    QLabel* unitLabel() const { return unitLabel_; }
    QString noteText() const;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void editingChanged(ohm::TextField* f);
    std::optional<float> typedValue(ohm::TextField* f) const;
    void keepValid(ohm::TextField* f);
    // A refused step goes back to the last valid one; `tell` says why.
    void settle(ohm::TextField* f, bool tell);
    float lastValid_[2] = {1.0f, 1.0f};
    ohm::TextField* textField1_ = nullptr;
    ohm::TextField* textField2_ = nullptr;
    ohm::SegmentedControl* mode_ = nullptr;
    QLabel* unitLabel_ = nullptr;
    QLabel* note_ = nullptr;
    bool fChange_;
};

class FinetuneControlViewController : public QWidget {
public:
    explicit FinetuneControlViewController(QWidget* parent = nullptr);
    // The dual-tone page's board of one channel (0 left, 1 right): its own
    // amplitude and frequency keys; the amplitude is reported as 0..1.
    FinetuneControlViewController(int dualChannel, QWidget* parent);
    ~FinetuneControlViewController() override;

    // Amplitude in percent, frequency in Hz, the output gain 0..1.
    std::function<void(FinetuneControlViewController*, float)> finetuneViewUpdateAmplitudeButtonClicked;
    std::function<void(FinetuneControlViewController*, float)> finetuneViewUpdateFrequencyButtonClicked;
    std::function<void(FinetuneControlViewController*, float)> outputGainChanged;
    std::function<void(FinetuneControlViewController*)> finetuneViewExitButtonClicked;

    // The output gain changed elsewhere.
    void updateMasterVolumeWithValue(float v);
    void updateAmplitudeTextWithValue();

    QLabel* amplitudeLabel() const { return amplitudeLabel_; }
    QLabel* volumeLabel() const { return volumeLabel_; }
    QLabel* outputVolumeLabel() const { return outputVolumeLabel_; }
    QLabel* frequencyLabel() const { return frequencyLabel_; }
    QPushButton* button(char row, int tag) const;  // row 'a', 'v' or 'f'
    HoldRepeat* repeat(char row) const;
    bool frequencyRowsEnabled() const { return fChangeEnabled_; }
    int channel() const { return channel_; }
    FineTuneSettingsControlViewController* settingsPanel() const;
    void settingsButtonTouchUpInside();

    // Process-wide: the volume display stays away while this panel is open.
    static bool& volumePopoverEnabled();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void amplitudeStep(int tag);
    void volumeStep(int tag);
    void frequencyStep(int tag);
    void updateFrequencyTextWithValue(float hz);
    const ohm::schema::RealKey& amplitudeKey() const;
    float storedFrequency() const;

    int channel_ = -1;  // -1: the single-tone page's board
    float sysVolume_ = 1.0f;
    bool fChangeEnabled_ = true;
    QLabel* amplitudeLabel_ = nullptr;
    QLabel* volumeLabel_ = nullptr;
    QLabel* outputVolumeLabel_ = nullptr;
    QLabel* frequencyLabel_ = nullptr;
    QPushButton* buttons_[3][2] = {};
    HoldRepeat* repeats_[3] = {};
    QPointer<ohm::Popover> settingsPopover_;
};

class JupFinetuneControlViewController : public FinetuneControlViewController {
public:
    explicit JupFinetuneControlViewController(int channel, QWidget* parent = nullptr)
        : FinetuneControlViewController(channel == 1 ? 1 : 0, parent) {}
};

namespace FineTuneTexts {
// "12.34": at least one integer digit, "." and 0 to 2 fraction digits.
QString twoDigits(double v);
// The output line's value: "25% [-12.04dB]", "0% [-inf dB]" at zero.
QString outputLevel(double level);
// A level in dB: "-6.02dB", "-inf dB" at zero.
QString levelInDb(double level);
}  // namespace FineTuneTexts
