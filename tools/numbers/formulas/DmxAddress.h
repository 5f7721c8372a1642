#pragma once
// DMX512 start addresses on ten DIP switches: switch i is bit i.
#include <cstdint>
#include <string>
#include <string_view>

namespace numbers {

// DMX512 start addresses run from 1 to 512.
inline constexpr int64_t kFirstAddress = 1;
inline constexpr int64_t kLastAddress = 512;

// The text read as a decimal number (leading blanks, an optional sign,
// digits up to the first other character; saturating); 0 without digits.
int64_t readAddress(std::string_view text);

bool addressValid(int64_t address);

// Binary digits, most significant first, of the text read as a decimal
// number; "0" for zero, an empty text and a negative number.
std::string convertDECtoBIN(std::string_view text);

// The address after a step; steps stop at 0.
int64_t stepAddress(int64_t address, int64_t step);
// The address with switch i flipped (i 0..9; others change nothing).
int64_t toggleSwitch(int64_t address, int switchIndex);

// The step of a segment of the upper (row 0) or lower (row 1) step row;
// 0 for an index outside 0..7.
int64_t stepOfSegment(int row, int segment);

// The address field takes digits only: a deletion or a replacement of digits.
bool acceptsAddressEdit(std::string_view replacement);

}  // namespace numbers
