#pragma once
// Readings and text forms of the number converter: unsigned values shown
// in binary, octal, decimal and hexadecimal, with a bar of 32 bits.
#include <cstdint>
#include <string>
#include <string_view>

namespace numbers {

enum class Base { Binary = 1, Octal = 2, Decimal = 3, Hexadecimal = 4 };

inline constexpr uint64_t kLimit = 0xFFFFFFFFull;

// A field's text read in its base: leading blanks skipped, stopped at the
// first character outside the base; binary, octal and decimal saturate at
// 64 bits, hexadecimal (an optional "0x") at 32 bits. 0 without a digit.
uint64_t readText(Base base, std::string_view text);

// Without grouping, sign or leading zeros; hexadecimal "0x" and capitals.
std::string textOf(Base base, uint64_t value);

// Binary digits by halving (toBinary:), and the same with the count of
// digits it wrote (toBinaryCount:).
std::string toBinary(uint64_t value);
std::string toBinaryCount(uint64_t value, int& digitCounter);

// The characters in reverse order ("1101" gives "1011").
std::string reverseString(std::string_view s);

// Whether an edit that makes `resulting` out of the field's text may
// stand: only characters of the base (hexadecimal may open with "0x"),
// and a value of at most 32 bits. `overLimit` tells a refusal for size.
struct EditCheck {
    bool accepted = false;
    bool overLimit = false;
};
EditCheck checkEdit(Base base, std::string_view resulting);

// Bit operations on the low 32 bits.
uint32_t toggleBit(uint64_t value, int bit);
inline uint32_t invert32(uint64_t value) { return ~uint32_t(value); }
uint32_t reverse32(uint64_t value);
// Left shift; false (and nothing changes) when bit 31 is set.
bool shiftLeft(uint64_t value, uint64_t& result);

// Bit j of the bar from the binary text: its j-th digit from the right,
// "0" past the text (the text "0" is 32 zeros).
bool barBit(std::string_view binaryText, int j);

}  // namespace numbers
