#pragma once
// The BPM popover: the tempo field (1..600), the gate switch with its state
// text, press-and-hold -/+ buttons and a slider. Every change is stored at
// once and reported; the tempo reported is the field's decimal value, the one
// stored its integer part.
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class MainKeyboard;

namespace ohm {
class ScreenTimer;
class Slider;
class Switch;
class TextField;
}  // namespace ohm

class WYBPMButtonPopoverViewController : public QWidget {
public:
    explicit WYBPMButtonPopoverViewController(QSize popoverSize, QWidget* parent = nullptr);
    ~WYBPMButtonPopoverViewController() override;

    // The delegate's two calls; either may be left unset.
    std::function<void(WYBPMButtonPopoverViewController*, float)> updateBPMValue;
    std::function<void(WYBPMButtonPopoverViewController*)> exitBPMButtonClicked;

    ohm::TextField* textField() const { return field_; }
    ohm::Slider* slider() const { return slider_; }
    ohm::Switch* gateSwitch() const { return switch_; }
    QLabel* stateLabel() const { return stateLabel_; }
    QPushButton* plusMinusButton(int tag) const { return tag == 0 ? minus_ : plus_; }
    bool isRepeating() const;
    float repeatInterval() const { return interval_; }

    // Process-wide: set when the popover shows; the screen clears it.
    static bool& bpmPopoverIsOpen();

    // Handlers (public so the screen's keyboard and the tests reach them).
    void bpmPlusMinusButtonHelperForTag(int tag);
    void editingChanged();
    void toggleBPMSwitch();
    void bpmSliderAction(double v);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void report(float tempo);
    std::optional<int64_t> typedTempo(double* typed) const;
    // A refused tempo goes back to the last valid one; `tell` says why.
    void settle(bool tell);
    void updateBPMSwitchText();
    void touchDown(int tag);
    void repeatTick();
    void sliderTimerTick();
    void stopRepeat();

    QSize size_;
    ohm::TextField* field_ = nullptr;
    ohm::Slider* slider_ = nullptr;
    ohm::Switch* switch_ = nullptr;
    QLabel* stateLabel_ = nullptr;
    QPushButton* minus_ = nullptr;
    QPushButton* plus_ = nullptr;
    MainKeyboard* keyboard_ = nullptr;
    ohm::ScreenTimer* repeatTimer_ = nullptr;
    ohm::ScreenTimer* sliderTimer_ = nullptr;
    int repeatTag_ = 0;
    float interval_ = 0.25f;
    bool settingSlider_ = false;
    int64_t lastValid_ = 1;
};
