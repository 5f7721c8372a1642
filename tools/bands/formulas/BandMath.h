#pragma once
// Internal arithmetic of the code makers and readers.
//
// A code holds a few significant digits and a power of ten. Values reach
// the makers after unit scaling (8.2 MΩ arrives as 8199999.999…), so the
// digits are taken from the value rounded to what the code holds, with a
// part-per-million slack: far below any component tolerance, far above
// the noise of double or single precision arithmetic.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace bands_detail {

struct Digits {
    int64_t number = 0;  // the code's digits as one integer
    int exponent = 0;    // value = number × 10^exponent
};

enum class Taking { Cut, Round };

inline constexpr double kSlack = 1e-6;
// The highest multiplier band, white: 10^9.
inline constexpr int kMaxExponent = 9;

// 10^k; exact for |k| <= 22.
double pow10(int k);

// number × 10^exponent, correctly rounded (so 47 × 10^-1 is the double of "4.7").
double scaled(int64_t number, int exponent);

// The digits of x > 0 to `significant` digits, the exponent never below
// minExponent; a result that would spill into one more digit carries
// (99.99 to three digits is 100, not 999 × 10^-1). nullopt for x not
// finite or not above 0. The number may be 0 when x is below what the
// smallest exponent can show.
std::optional<Digits> significantDigits(double x, int significant, int minExponent, Taking taking);

// x rounded up to a whole number; within the slack of one, that one
// (4700.0000001 pF is 4700 pF, not 4701).
double ceilWhole(double x);

// x within the slack of reaching at least `bound`.
bool reaches(double x, double bound);

// A short code text from a format as printf reads it, of the forms codes
// use alone: "%d" and "%02d" take the numbers in turn, any other character
// stands as it is. Printf's machinery ran cold on every key.
std::string codeText(std::string_view format, std::initializer_list<int> numbers);
template <class... Args>
std::string codeText(const char* format, Args... args) {
    return codeText(std::string_view(format), {int(args)...});
}

// The two or three digits of a digit number, first digit first.
int digitAt(int64_t number, int position, int count);

// An element that is a digit band (black to white).
inline bool isDigit(int d) { return d >= 0 && d <= 9; }

}  // namespace bands_detail
