#pragma once
// The three-digit code printed on capacitors (IEC 60062): two significant
// digits of picofarads and a multiplier digit, 0..7 for ×1..×10^7 (7 on
// tantalum parts: "107" is 100 µF), 8 for ×0.01 and 9 for ×0.1,
// optionally followed by the tolerance letter D, F, G, J, K or M.
#include <string_view>

namespace codes {

struct CapacitorReading {
    bool valid = false;
    double farads = 0;
    double tolerance = 0;  // fraction of the letter; 0 without one
};

// "104" 100 nF, "472J" 4.7 nF ± 5 %, "229J" 2.2 pF ± 5 %; anything else is not valid.
CapacitorReading readCapacitorCode(std::string_view code);

}  // namespace codes
