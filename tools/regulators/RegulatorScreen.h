#pragma once
// What the regulator calculators share: the voltage letter of the captions,
// a warning line below the results, and results that keep their sign in the
// unit of their magnitude and show "–" where there is no finite value.
#include <string>

#include "core/calculator/CalculatorScreen.h"

namespace RegulatorTexts {
// "V" when "VoltageCharacterType" is "V", else "U".
std::string letter();
// `first` with `rest` lowered: "V<sub>OUT</sub>".
std::string sub(const std::string& first, const std::string& rest);
std::string volt(const std::string& rest);
LangText minCaption();
LangText maxCaption();
QStringList voltageUnits();
QStringList currentUnits();
QStringList resistanceUnits();
// What a result without a finite value shows.
inline const char* const kNoValue = "–";
}  // namespace RegulatorTexts

class RegulatorScreen : public CalculatorScreen {
public:
    using CalculatorScreen::CalculatorScreen;
    // The warning line; none before the widgets exist.
    QLabel* warningLabel() const { return warning_; }

protected:
    void loadScreenKeys() override;
    // Result t in its chosen unit; on Auto the unit of |v|, sign kept.
    void show(int t, double v);
    void clearResult(int t);
    // Shows the text (empty hides it); `fadeIn` fades it in over 0.5 s when it appears.
    void setWarning(const QString& text, bool fadeIn = false);

private:
    QLabel* warning_ = nullptr;
};
