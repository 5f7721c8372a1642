#pragma once
#include "core/keyboards/ModeKeyboard.h"

class HexOctDecBinKeyboardDelegate {
public:
    virtual ~HexOctDecBinKeyboardDelegate() = default;
    virtual void mainKeyboardDisplayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                            const QString& /*realUnit*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// The number-base converters: modes "BIN", "OCT", "DEC", "HEX". The value
// report carries only the decimal reading of the text, as the signal that it
// changed; the screen reads the text in its base itself.
class HexOctDecBinKeyboard : public ModeKeyboard {
    Q_OBJECT
public:
    explicit HexOctDecBinKeyboard(QWidget* parent = nullptr);
    void setDelegate(HexOctDecBinKeyboardDelegate* d) { delegate_ = d; }
    HexOctDecBinKeyboardDelegate* delegate() const { return delegate_; }

    void calculateReturnValues();

protected:
    void runReportSequence() override { calculateReturnValues(); }
    void reportHide() override {
        if (delegate_) delegate_->keyboardHideButtonPressed();
    }
    // The mode follows the page name at once, before the keyboard shows.
    void textViewAttached() override { reloadTitles(); }

private:
    HexOctDecBinKeyboardDelegate* delegate_ = nullptr;
};
