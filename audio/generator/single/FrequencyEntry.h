#pragma once
// The tone and sweep pages' frequency: the field with its keyboard, the
// slider on a linear or logarithmic scale between the limit buttons, the
// out-of-range mark, and the keys that store it ("QovTF_1_dVal" as the field
// shows it). An out-of-range or unreadable frequency never reaches the engine.
class QGridLayout;
class QLabel;
class QPushButton;
class FrequencyGeneratorViewController;
class MainKeyboard;
namespace ohm {
class TextField;
class Slider;
class SegmentedControl;
}  // namespace ohm

class FrequencyEntry {
public:
    explicit FrequencyEntry(FrequencyGeneratorViewController& screen) : screen_(screen) {}

    // The field, the slider and the scale choice, one grid row each, from the store.
    void build(QGridLayout* grid, int& row);
    void theme();
    // As build() left it: the stored frequency, no mark, the out-of-range line not yet shown.
    void reload();

    double frequency() const { return frequency_; }
    // The last frequency in range, the one the channel plays.
    double lastValid() const { return lastValidFrequency_; }
    bool inRange() const;

    // The frequency becomes `hz`, in range or not; show() puts it in the field too.
    void setFrequency(double hz) { frequency_ = hz; }
    void show(double hz);
    // Marks the field's text as out of range or not.
    void mark(bool ok);
    // The channel takes the frequency when it is in range.
    void toChannel(double hz);
    void storeKeys();
    // The same with the field's text read already (NaN: it cannot be read).
    void storeKeys(double read);
    void updateOutOfRangeLabel();
    void configureSlider();
    void limitsChanged();
    // Out of range: the lowest frequency, then the slider and keys follow.
    void updateSlider();
    // At a start: a frequency out of range becomes the lowest one.
    void resetIfOutOfRange();
    // At a stop: a field out of range shows the lowest frequency.
    void showLowestIfOutOfRange();

    // What the field, slider and keyboard report.
    void editingChanged();
    void sliderChanged(double position);
    // The frequency after a change, with the field's text as read: slider,
    // channel, keys and label follow; the caller redraws the wave once.
    void takeFrequency(double read);
    // A frequency set from the presets, the notes, the fine-tune board or a step.
    void preset(float hz);
    void playNote(double hz);
    void fromFinetune(float hz);
    void fineTuneStep(int segment);

    ohm::TextField* field = nullptr;
    QLabel* outOfRangeLabel = nullptr;
    ohm::Slider* slider = nullptr;
    ohm::SegmentedControl* linLog = nullptr;
    // The slider's ends, opening the limits popover.
    QPushButton* minButton = nullptr;
    QPushButton* maxButton = nullptr;

private:
    void fromStore();
    // The channel takes an in-range frequency, without a redraw.
    void setChannel(double hz);
    // Starts the sound when the frequency is in range and it is silent; stops it when out of range.
    void playIfInRange(bool ok);

    FrequencyGeneratorViewController& screen_;
    MainKeyboard* keyboard_ = nullptr;
    QLabel* hzLabel_ = nullptr;
    double frequency_ = 1000;
    double lastValidFrequency_ = 1000;
    double stepValue_ = 0.1;
    bool logSlider_ = false;
};
