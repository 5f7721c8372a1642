#pragma once
// Field and result declarations the divider screens share.
#include "core/calculator/ScreenDecl.h"

namespace DividerTexts {

// A resistor field with E-series and tolerance pages: unit button k,
// E-series k + offset, tolerance k + 2 offset.
FieldDecl resistor(const std::string& caption, int k, int offset);
// A voltage field on the generic keyboard ("µV" .. "kV").
FieldDecl voltage(const LangText& caption, int unitTag);
// Example of a resistor field: "text" in kΩ, slider position in the preferred series.
ExampleDecl kiloOhms(const std::string& text);
ExampleDecl volts(const std::string& text);
// "V" or "U" by the voltage letter setting, then the rest ("VIN", "UOUT").
std::string voltageWord(const std::string& rest);
// The letter with the rest as subscript: "V<sub>OUT</sub>".
std::string voltageSymbol(const std::string& rest);

}  // namespace DividerTexts
