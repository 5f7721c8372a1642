#include "tools/numbers/formulas/DmxAddress.h"

#include <algorithm>
#include <limits>

#include "tools/numbers/formulas/NumberBases.h"

namespace numbers {

int64_t readAddress(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t v = 0;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int d = text[i] - '0';
        if (v > (kMax - d) / 10) {
            v = kMax;
            break;
        }
        v = 10 * v + d;
    }
    return negative ? -v : v;
}

bool addressValid(int64_t address) { return address >= kFirstAddress && address <= kLastAddress; }

std::string convertDECtoBIN(std::string_view text) {
    const int64_t v = readAddress(text);
    return v <= 0 ? "0" : toBinary(uint64_t(v));
}

int64_t stepAddress(int64_t address, int64_t step) {
    if (address < 0) address = 0;
    // far from the 64-bit edges: an address is a few digits
    if (step > 0 && address > std::numeric_limits<int64_t>::max() - step) return address;
    return std::max<int64_t>(0, address + step);
}

int64_t toggleSwitch(int64_t address, int switchIndex) {
    if (switchIndex < 0 || switchIndex > 9 || address < 0) return address;
    return address ^ (int64_t(1) << switchIndex);
}

int64_t stepOfSegment(int row, int segment) {
    static constexpr int64_t kUpper[] = {-8, -4, -2, -1, 1, 2, 4, 8};
    static constexpr int64_t kLower[] = {-128, -64, -32, -16, 16, 32, 64, 128};
    if (segment < 0 || segment > 7) return 0;
    return row == 0 ? kUpper[segment] : kLower[segment];
}

bool acceptsAddressEdit(std::string_view replacement) {
    return std::all_of(replacement.begin(), replacement.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace numbers
