#pragma once
#include "core/keyboards/UnitListKeyboard.h"

class MainKeyboardMinusDelegate {
public:
    virtual ~MainKeyboardMinusDelegate() = default;
    virtual void mainKeyboardDisplayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                            const QString& /*realUnit*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// The generic keyboard for signed values: its "-" key puts the sign in front
// of the number; it also knows "dBW" and "dBm".
class MainKeyboardMinus : public UnitListKeyboard {
    Q_OBJECT
public:
    explicit MainKeyboardMinus(QWidget* parent = nullptr);
    void setDelegate(MainKeyboardMinusDelegate* d) { delegate_ = d; }
    MainKeyboardMinusDelegate* delegate() const { return delegate_; }

protected:
    void reportValue(double v, const QString& u, double r, const QString& ru, double f) override {
        if (delegate_) delegate_->mainKeyboardDisplayedValue(v, u, r, ru, f);
    }
    void reportHide() override {
        if (delegate_) delegate_->keyboardHideButtonPressed();
    }

private:
    MainKeyboardMinusDelegate* delegate_ = nullptr;
};
