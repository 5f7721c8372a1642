#pragma once
// Field and example pieces the PCB screens share.
#include "core/calculator/ScreenDecl.h"

namespace PcbFields {

inline const QStringList kLength = {" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", " "};
inline const QStringList kLengthOz = {" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", "oz"};
inline const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};
inline const QStringList kTemperature = {" ", " ", "°C", "F", "K", " ", " ", " ", " "};

inline FieldDecl length(LangText caption, int tag) { return FieldDecl::generic(std::move(caption), kLength, "m", tag); }
inline FieldDecl thickness(LangText caption, int tag) {
    return FieldDecl::generic(std::move(caption), kLengthOz, "mOz", tag);
}
inline FieldDecl plain(LangText caption) { return FieldDecl::generic(std::move(caption), kNone, "", 0); }

inline const LangText kPermittivity{"Dielectric Constant (ε<sub>r</sub>)", "Dielektrische Konstante (ε<sub>r</sub>)"};

// An example row as the screens write it: the shown unit stands as rUnit too.
inline ExampleDecl ex(const char* text, const char* unit, double value, double factor) {
    return {.dVal = text, .dUnit = unit, .rVal = value, .rUnit = unit, .rF = factor, .sndVal = std::nullopt};
}
inline ExampleDecl exPlain(const char* text, double value) {
    return {.dVal = text, .rVal = value, .rF = 1, .sndVal = std::nullopt};
}

}  // namespace PcbFields
