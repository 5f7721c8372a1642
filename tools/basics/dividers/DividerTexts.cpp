#include "tools/basics/dividers/DividerTexts.h"

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/foundation/NumberText.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"

namespace DividerTexts {

FieldDecl resistor(const std::string& caption, int k, int offset) {
    FieldDecl f = FieldDecl::component(KeyboardClass::ResistorWithTolerance, caption, 0);
    f.unitTag = k;
    f.eTag = k + offset;
    f.tTag = k + 2 * offset;
    return f;
}

FieldDecl voltage(const LangText& caption, int unitTag) {
    return FieldDecl::generic(caption, {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}, "V", unitTag);
}

ExampleDecl kiloOhms(const std::string& text) {
    const double shown = ohm::NumberText::leadingDouble(text);
    const auto preferred = ohm::settings().get(ohm::Key::PreferredESeries);
    return {.dVal = text, .dUnit = "kΩ", .rVal = shown * 1000, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10,
            .rF = 1000, .sndVal = TargetSearch::seriesPosition(shown / 10, preferred)};
}

ExampleDecl volts(const std::string& text) {
    return {.dVal = text, .dUnit = "V", .rVal = ohm::NumberText::leadingDouble(text), .rUnit = "V", .rF = 1};
}

std::string voltageWord(const std::string& rest) { return ohm::voltageLetter() + rest; }

std::string voltageSymbol(const std::string& rest) { return ohm::voltageSymbol(rest); }

}  // namespace DividerTexts
