#pragma once
// The generator's settings page: the slider and sweep limits with their range
// check, the amplitude and balance, the scales, the filter, the timed stop and
// delayed start with their pickers, the siren and the mixing switch, and the
// restore of every default. Each control stores its key at once.
#include <QPointer>

#include "core/keyboards/MainKeyboard.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QScrollArea;
namespace ohm {
class Alert;
class SegmentedControl;
class Slider;
class Switch;
class TextField;
class WheelPicker;
}  // namespace ohm

namespace QovSettingsText {
// The page's fifteen titles, German when the app speaks German.
QStringList settingsNamesOhmquill();
}

class SettingsViewController : public QWidget, public MainKeyboardDelegate {
    Q_OBJECT
public:
    explicit SettingsViewController(QWidget* parent = nullptr);

    // Fields 1..4: lowest and highest slider frequency, longest sweep time, slider step.
    ohm::TextField* textField(int n) const { return fields_[n - 1]; }
    QLabel* rangeLabel(int n) const { return rangeLabels_[n - 1]; }
    QLabel* titleLabel(int k) const;
    ohm::Slider* amplitudeSlider() const { return amplitudeSlider_; }
    QLabel* amplitudeLabel() const { return amplitudeLabel_; }
    ohm::Slider* balanceSlider() const { return balanceSlider_; }
    QLabel* balanceValueLabel() const { return balanceValue_; }
    ohm::SegmentedControl* sliderScale() const { return sliderScale_; }
    ohm::SegmentedControl* sweepScale() const { return sweepScale_; }
    QLabel* stepSizeNotAvailableLabel() const { return stepSizeNote_; }
    // 0 filter, 1 timed stop, 2 siren, 3 delayed start, 4 mixing.
    ohm::Switch* toggle(int i) const { return switches_[i]; }
    // 0 stop after, 1 start after.
    ohm::WheelPicker* picker(int i) const { return pickers_[i]; }
    QPushButton* restoreButton() const { return restoreButton_; }
    ohm::Alert* lastAlert() const;
    // No alert up, leaving would raise none (every field passes its check), and
    // every wheel is on the row it was built with.
    bool leavesQuietly() const;
    // After leaving: every control as a new page shows the store.
    void fromStore();

    // Hides the keyboard or leaves the page: corrects what fails, one alert.
    void rangeCheck();
    ohm::Alert* setBackToDefaultsButtonClicked();
    void restoreDefaults();

    void mainKeyboardDisplayedValue(double value, const QString& unit, double realValue, const QString& realUnit,
                                    double factor) override;
    void keyboardHideButtonPressed() override { rangeCheck(); }

private:
    void build();
    void initCalc();
    void editingChanged();
    // Checks the four fields as typed and stores the values fit for use;
    // with `correct` also rewrites the failing fields and alerts.
    void checkFields(bool correct);
    void checkFrequStepSizeAvailability();
    void pickerSelected(int picker, int row, int component);
    ohm::Alert* alert(const QString& title, const QString& message);

    ohm::TextField* fields_[4] = {};
    QLabel* rangeLabels_[4] = {};
    QList<QLabel*> titles_;
    ohm::Slider* amplitudeSlider_ = nullptr;
    QLabel* amplitudeLabel_ = nullptr;
    ohm::Slider* balanceSlider_ = nullptr;
    QLabel* balanceValue_ = nullptr;
    ohm::SegmentedControl* sliderScale_ = nullptr;
    ohm::SegmentedControl* sweepScale_ = nullptr;
    QLabel* stepSizeNote_ = nullptr;
    ohm::Switch* switches_[5] = {};
    ohm::WheelPicker* pickers_[2] = {};
    struct Wheel {
        int row = -1;  // -1: not yet built
        int scroll = 0;
    };
    Wheel builtWheels_[2][3];
    QPushButton* restoreButton_ = nullptr;
    QPointer<ohm::Alert> lastAlert_;  // deletes itself once answered
};

class SettingsSubViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit SettingsSubViewController(QWidget* parent = nullptr);
    SettingsViewController* settingsViewController() const { return content_; }
    QScrollArea* scrollView() const { return scroll_; }
    // Leaving raises no alert: its fields then stand as a new page's, from the store.
    bool showsAgainAsLeft() const override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    QScrollArea* scroll_ = nullptr;
    SettingsViewController* content_ = nullptr;
};
