#pragma once
// The five colour-code screens of the RLC Codes group: one value with its
// tolerance (and, for the five-band capacitor, its rated voltage) drawn as
// a banded component with its reflection, its printed code and the unit
// conversions. A tap on the drawing opens the colour-band picker of the
// same kind; a pick lands in the field once, at once.
#include <QPointer>
#include <memory>

#include "core/calculator/CalculatorScreen.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
namespace ohm {
class ModalPopup;
class Observation;
}  // namespace ohm

enum class ColourCodeKind { Resistor4, Resistor5, Capacitor4, Capacitor5, Inductor4 };

class ColourCodeScreen : public CalculatorScreen {
    Q_OBJECT
public:
    ColourCodeScreen(ColourCodeKind kind, QString prefix, QWidget* parent = nullptr);
    ~ColourCodeScreen() override;

    ColourCodeKind kind() const { return kind_; }
    void doCalculation() override;
    void exampleButtonPressed() override;

    // The picker of this kind over the screen, started from the field.
    void showPickerView();
    // A picked value (and voltage) written into the field as if typed; a
    // value no keyboard unit shows changes nothing.
    void doReturnFromPicker(double value, double tolerance, double voltage);
    ohm::ModalPopup* pickerPopup() const;

    // The start hint: shown on loading, it gives way to the range text
    // after 2.5 s or when the picker opens.
    bool startFlag() const { return startFlag_; }
    void finishAnimation();

    double voltage() const { return voltage_; }

    // What the screen shows, for tests.
    QLabel* codeLabel() const { return codeLabel_; }
    QLabel* voltageLabel() const { return voltageLabel_; }
    QLabel* eia96Label() const { return eia96Label_; }
    QLabel* rangeLabel() const { return rangeLabel_; }
    QLabel* conversionLabel(int tag) const;
    // The value the code reads as, under the drawing.
    QWidget* answer() const override;
    QWidget* drawingHolder() const { return holder_; }
    QPushButton* tapButton() const;
    // Alpha of a label the screen fades (range, code, voltage).
    static double alpha(const QWidget* w);

protected:
    void loadScreenKeys() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    class Bridge;
    void buildExtras();
    void closePicker();
    void startupAnimation();
    bool inRange(double v) const;

    ColourCodeKind kind_;
    std::unique_ptr<Bridge> bridge_;
    bool startFlag_ = true;
    double voltage_ = 100;
    QLabel* codeHeading_ = nullptr;
    QLabel* codeLabel_ = nullptr;
    QLabel* voltageLabel_ = nullptr;
    QLabel* eia96Label_ = nullptr;
    QLabel* rangeLabel_ = nullptr;
    QLabel* twoDigitsNote_ = nullptr;  // four bands: the value they cannot show
    std::vector<QLabel*> conversions_;
    QWidget* holder_ = nullptr;
    QPointer<ohm::ModalPopup> picker_;
    ohm::ScreenTimer* hintTimer_ = nullptr;
    ohm::ScreenTimer* finishTimer_ = nullptr;
    std::unique_ptr<ohm::Observation> hideObservation_;
};
