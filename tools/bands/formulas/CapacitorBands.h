#pragma once
// Tolerance colours shared by the capacitor and the inductor codes
// (black is 20 %), and the multiplier elements of their band arrays.
#include <optional>

namespace bands_detail {

int reactiveToleranceIndex(double fraction);
double reactiveToleranceOfIndex(int index);

// Exponent of a multiplier element: up to 9 as is, 10 silver, 11 gold.
std::optional<int> multiplierExponent(int element);

}  // namespace bands_detail
