#pragma once
// Locale-free number texts: the leading-number parse every field relies on
// and the plain result formatter.
#include <cstdint>
#include <string>
#include <string_view>

namespace ohm::NumberText {

// Blanks skipped, optional sign, digits with at most one ".", optional
// exponent. No locale, no "inf"/"nan"/hex. 0 when the text does not start
// with a number. Out-of-range magnitudes give +-inf or 0 as the decimal says.
double leadingDouble(std::string_view text);

// Blanks skipped, optional sign, decimal digits; clamps to the int64 range.
int64_t leadingInteger(std::string_view text);

// True when the whole text (blanks around allowed) is one number.
bool isNumber(std::string_view text);

struct Format {
    int minIntegerDigits = 1;
    int minFractionDigits = 1;
    int maxFractionDigits = 2;
};

// "." separator, no grouping, no exponent. Rounds the shortest decimal that
// reads back as the double (so 2.675 is taken as 2.675, giving "2.68"),
// halves away from zero on that decimal. A value that rounds to zero has no sign.
// Not-a-number gives "–" (no value), infinities "∞" and "-∞"; at most 15
// significant digits.
std::string format(double value, const Format& f);

// The same with a power of ten: a mantissa from 1 up to below 10 and "e"
// with the exponent ("4.7e28", "-1.0e-30"). Zero and non-finite values as
// format gives them.
std::string withExponent(double value, const Format& f);

// Shortest text that reads back as the same double ("4700", "6.8e-08").
std::string shortest(double value);

}  // namespace ohm::NumberText
