#pragma once
// EIA-96 marking of a resistance: the position (01..96) of its three
// significant digits in the E96 series and the multiplier letter.
#include <string>

class CreateEIA96Code {
public:
    // "EIA-96: 66B" for 4.75 kΩ. A value with no code (its three digits,
    // rounded, not an E96 value; below 1 Ω; 100 MΩ and above) gives the
    // not-available sentence in place of the code, in German when asked.
    static std::string createEIA96CodeforValue(double value, bool german);
};
