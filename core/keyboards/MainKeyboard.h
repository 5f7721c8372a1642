#pragma once
#include "core/keyboards/UnitListKeyboard.h"

class MainKeyboardDelegate {
public:
    virtual ~MainKeyboardDelegate() = default;
    virtual void mainKeyboardDisplayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                            const QString& /*realUnit*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// The keyboard of every field whose quantity has no keyboard of its own:
// digits and "." (no sign key), up to nine unit keys.
class MainKeyboard : public UnitListKeyboard {
    Q_OBJECT
public:
    explicit MainKeyboard(QWidget* parent = nullptr);
    void setDelegate(MainKeyboardDelegate* d) { delegate_ = d; }
    MainKeyboardDelegate* delegate() const { return delegate_; }

    // For whole numbers: the "." key is inert and dimmed.
    void disableDot();

protected:
    void reportValue(double v, const QString& u, double r, const QString& ru, double f) override {
        if (delegate_) delegate_->mainKeyboardDisplayedValue(v, u, r, ru, f);
    }
    void reportHide() override {
        if (delegate_) delegate_->keyboardHideButtonPressed();
    }

private:
    MainKeyboardDelegate* delegate_ = nullptr;
};
