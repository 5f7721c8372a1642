#include "tools/numbers/formulas/NumberBases.h"

#include <algorithm>
#include <cstdio>

namespace numbers {

namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

int radixOf(Base base) {
    switch (base) {
    case Base::Binary: return 2;
    case Base::Octal: return 8;
    case Base::Decimal: return 10;
    case Base::Hexadecimal: return 16;
    }
    return 10;
}

bool hasHexPrefix(std::string_view s) {
    return s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
}

}  // namespace

uint64_t readText(Base base, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    text.remove_prefix(i);
    const int radix = radixOf(base);
    const uint64_t ceiling = base == Base::Hexadecimal ? kLimit : UINT64_MAX;
    if (base == Base::Hexadecimal && hasHexPrefix(text)) text.remove_prefix(2);
    uint64_t v = 0;
    for (char c : text) {
        const int d = digitValue(c);
        if (d >= radix) break;
        if (v > (ceiling - uint64_t(d)) / uint64_t(radix)) {
            v = ceiling;  // saturate, and read no further digits
            break;
        }
        v = v * uint64_t(radix) + uint64_t(d);
    }
    return v;
}

std::string textOf(Base base, uint64_t value) {
    char buffer[80];
    switch (base) {
    case Base::Binary: return toBinary(value);
    case Base::Octal: std::snprintf(buffer, sizeof buffer, "%llo", (unsigned long long)value); break;
    case Base::Decimal: std::snprintf(buffer, sizeof buffer, "%llu", (unsigned long long)value); break;
    case Base::Hexadecimal: std::snprintf(buffer, sizeof buffer, "0x%llX", (unsigned long long)value); break;
    }
    return buffer;
}

std::string toBinary(uint64_t value) {
    int unused = 0;
    return toBinaryCount(value, unused);
}

std::string toBinaryCount(uint64_t value, int& digitCounter) {
    std::string s;
    do {
        s.push_back(char('0' + (value & 1)));
        value >>= 1;
        ++digitCounter;
    } while (value != 0);
    std::reverse(s.begin(), s.end());
    return s;
}

std::string reverseString(std::string_view s) { return std::string(s.rbegin(), s.rend()); }

EditCheck checkEdit(Base base, std::string_view resulting) {
    std::string_view digits = resulting;
    if (base == Base::Hexadecimal && hasHexPrefix(digits)) digits.remove_prefix(2);
    const int radix = radixOf(base);
    for (char c : digits)
        if (digitValue(c) >= radix) return {false, false};
    // read wider than the field's own reading so a value past 32 bits shows
    uint64_t v = 0;
    for (char c : digits) {
        v = v * uint64_t(radix) + uint64_t(digitValue(c));
        if (v > kLimit) return {false, true};
    }
    return {true, false};
}

uint32_t toggleBit(uint64_t value, int bit) {
    if (bit < 0 || bit > 31) return uint32_t(value);
    return uint32_t(value) ^ (uint32_t(1) << bit);
}

uint32_t reverse32(uint64_t value) {
    uint32_t in = uint32_t(value);
    uint32_t out = 0;
    for (int i = 0; i < 32; ++i) {
        out = (out << 1) | (in & 1);
        in >>= 1;
    }
    return out;
}

bool shiftLeft(uint64_t value, uint64_t& result) {
    if (value > kLimit || (value & 0x80000000ull)) return false;
    result = value << 1;
    return true;
}

bool barBit(std::string_view binaryText, int j) {
    if (j < 0 || j >= int(binaryText.size())) return false;
    return binaryText[binaryText.size() - 1 - std::size_t(j)] == '1';
}

}  // namespace numbers
