#pragma once
// Values of the codes printed on SMD resistors, capacitors and inductors.
// Codes are capitals and digits; "R" marks the decimal point.
#include <string_view>

class RLCValueFromCode {
public:
    static constexpr double kNotValid = -1;
    static constexpr double kZeroOhmLink = -2;  // the resistor code "0"

    // Ohms of "472", "4R7", "R47", "47R"; kZeroOhmLink for "0".
    static double createRValueFrom3DigitCode(std::string_view code);
    // Ohms of "4702", "4R70", "47R5", "R047"; kZeroOhmLink for "0".
    static double createRValueFrom4DigitCode(std::string_view code);
    // Farads of three digits (picofarads; the multiplier digits 8 and 9 are
    // ×0.01 and ×0.1) and a tolerance letter: "472J", "479D" 4.7 pF.
    static double createCValueFromCode(std::string_view code);
    // The fraction of the tolerance letter in the text (M beats K beats J,
    // G, F, D); 0 when there is none. The length of the text plays no part.
    static double createCToleranceFromCode(std::string_view code);
    // Henries of a three-character code in microhenries: "100", "4R7", "R47".
    static double createLValueFromCode(std::string_view code);
};
