#pragma once
#include "core/keyboards/ModeKeyboard.h"

class RLCCodeKeyboardDelegate {
public:
    virtual ~RLCCodeKeyboardDelegate() = default;
    virtual void keyboardHideButtonPressed() {}
};

// Component markings: "RLC-R" (digits and "R" as decimal mark, resistor and
// inductor codes) and "RLC-C" (digits and a tolerance letter). Sends no value
// report: the screen follows the text itself.
class RLCCodeKeyboard : public ModeKeyboard {
    Q_OBJECT
public:
    explicit RLCCodeKeyboard(QWidget* parent = nullptr);
    void setDelegate(RLCCodeKeyboardDelegate* d) { delegate_ = d; }
    RLCCodeKeyboardDelegate* delegate() const { return delegate_; }

    void calculateReturnValues() { doButtonMarking(); }

protected:
    void runReportSequence() override { calculateReturnValues(); }
    void reportHide() override {
        if (delegate_) delegate_->keyboardHideButtonPressed();
    }

private:
    RLCCodeKeyboardDelegate* delegate_ = nullptr;
};
