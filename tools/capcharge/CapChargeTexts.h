#pragma once
// Texts and fields the capacitor screens share.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "core/calculator/ScreenDecl.h"

class CalculatorScreen;
class QLabel;

namespace CapChargeTexts {

QStringList voltageUnits();
QStringList timeUnits();
// A component field with its unit button at unitTag and its series button at eTag.
FieldDecl component(KeyboardClass keyboard, LangText caption, int unitTag, int eTag);
// The voltage letter of the setting: "V" or "U".
QString voltageLetter();
// "V<sub>IN</sub>" or "U<sub>IN</sub>".
std::string voltageSymbol(const char* index);
// A time in its automatic unit with two decimals and no space ("9.19ms").
QString timeText(double seconds);
// An axis or read-out number: automatic unit, at most `digits` fraction
// digits without trailing zeros, `zero` ("0s", "0V") for zero.
QString axisNumber(Quantity q, double v, int digits, const char* zero);
// A red label for warnings, hidden while empty.
QLabel* warningLabel(const char* objectName);

// Writes the slider positions of an example's mantissas (field, m) in the
// preferred series, so the thumbs sit on the values in any series.
void storeExamplePositions(const CalculatorScreen& screen, std::initializer_list<std::pair<int, double>> points);

// A result title with the unit of its prefixed value: "Charge Q (mC)"; the
// bare title while the value has no unit to show (undefined or unbounded).
QString titleWithUnit(const LangText& title, double scaled, const std::string& prefix, const char* unit);

}  // namespace CapChargeTexts
