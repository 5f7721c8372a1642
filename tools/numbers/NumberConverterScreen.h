#pragma once
// The number converter: one unsigned value in binary, octal, decimal and
// hexadecimal fields and a bar of 32 bits. The field being edited is the
// source the others follow; bit cells, shifts, invert and reverse change
// the value. Values past 32 bits are refused with a warning. Only the
// binary text is saved in a calculation, so the screen is no template
// screen: it keeps its four fields itself.
#include <array>
#include <memory>
#include <QPointer>

#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QScrollArea;
class FMHelperViewController;
namespace ohm {
class TextField;
class Observation;
class ScreenTimer;
}  // namespace ohm

class Calc12ViewControllerSub1IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc12ViewControllerSub1IPAD(QWidget* parent = nullptr);
    ~Calc12ViewControllerSub1IPAD() override;

    void exampleButtonPressed() override;
    void showFMHelperView() override;
    void returnFromFMHelper(const QString& savedString);
    void cancelButtonFMClicked();
    FMHelperViewController* savedCalculationsPopup() const;

    void applyManualLoadChanges();
    void initCalc();
    void doCalculation();
    void textFieldDidBeginEditing(int k);
    void editingChanged(int k);
    // Whether field k may become `resulting` (digits of its base, 32 bits).
    bool acceptsChange(int k, const QString& resulting);
    void showReason(const QString& text);

    void changeBit(int n);
    void shiftLeftBIN();
    void shiftRightBIN();
    void invertBIN();
    void reverseBIN();
    void limitReached();

    int keyboardHelper() const { return keyboardHelper_; }
    ohm::TextField* textField(int k) const;
    QPushButton* bitCell(int n) const;
    QPushButton* button(const char* name) const;
    QLabel* warning() const { return warning_; }
    // Mac mode: why the typed text is not converted (a digit the base lacks,
    // more than 32 bits); hidden while every field reads.
    QLabel* reason() const { return reason_; }
    double warningAlpha() const;
    // Leaving ends its warning and puts it back as built: shown again, it
    // reads as a new one.
    bool showsAgainAsLeft() const override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    class Bridge;
    QString storedText(int k) const;
    void store(int k, const QString& text);
    // Field `source` in the input colours, the others as converted ones; 0: all as typed into.
    void setColours(int source);
    void fillUpBinaryBar();
    void setDecimal(uint64_t value);
    // Scrolls field k above its keyboard once the keyboard shows.
    void keepAboveKeyboard(int k);

    std::unique_ptr<Bridge> bridge_;
    std::array<ohm::TextField*, 4> fields_{};
    std::array<QString, 4> accepted_;  // each field's text as of its last accepted change
    std::array<bool, 4> unreadable_{};  // styled as a field whose text cannot be read
    std::array<QWidget*, 4> keyboards_{};
    std::array<QPushButton*, 32> bits_{};
    QLabel* warning_ = nullptr;
    QLabel* reason_ = nullptr;
    ohm::ScreenTimer* warningFade_ = nullptr;
    ohm::ScreenTimer* warningEnd_ = nullptr;
    int keyboardHelper_ = 0;
    QPointer<QWidget> fmPopup_;
    std::unique_ptr<ohm::Observation> hideObservation_;
    std::unique_ptr<ohm::Observation> keyboardObservation_;
    QScrollArea* scroll_ = nullptr;
};
