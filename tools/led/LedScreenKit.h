#pragma once
// What the LED calculators share: the voltage letter, unit lists, the dash
// for a value that cannot be computed, unit ids held to their lists, a
// link-style button and the holder of the drawn E-series resistor.
#include <QString>
#include <QStringList>
#include <QWidget>

class CalculatorScreen;
class QPushButton;
class BandedComponentView;
namespace ohm {
class SegmentedControl;
class Switch;
}  // namespace ohm

namespace LedKit {

// "V" when "VoltageCharacterType" is "V", else "U".
QString letter();
// The letter with `rest` lowered: "V<sub>IN</sub>".
std::string symbol(const std::string& rest);
QStringList voltageUnits();
QStringList currentUnits();
QStringList resistanceUnits();
inline constexpr const char* kDash = "–";

// A flat button in the link colour of the appearance.
QPushButton* linkButton(const QString& title, QWidget* parent = nullptr);
// The LED's leads and rim, in colour: its own picture in the dark appearance.
QWidget* ledPackagePicture();
// White label text in the dark appearance.
QString darkAwareStyle();
// The accent colour on segments and switches in the dark appearance.
void applyDarkTint(ohm::SegmentedControl* segment, ohm::Switch* onOff = nullptr);

}  // namespace LedKit

// Holds exactly one drawn resistor and paints it scaled down; a new value is
// drawn into the same part.
class ResistorHolder : public QWidget {
public:
    explicit ResistorHolder(double scale, QWidget* parent = nullptr);
    // Draws the resistor of `ohms` (gold 5 % band, no captions, bands from 1 Ω).
    void showResistor(double ohms);
    BandedComponentView* resistor() const { return part_; }
    int drawingCount() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double scale_;
    double shown_ = 0;
    BandedComponentView* part_ = nullptr;
};
