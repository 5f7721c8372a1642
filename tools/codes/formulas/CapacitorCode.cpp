#include "tools/codes/formulas/CapacitorCode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace codes {

namespace {

double toleranceOfLetter(char c) {
    switch (c) {
    case 'D': return 0.005;
    case 'F': return 0.01;
    case 'G': return 0.02;
    case 'J': return 0.05;
    case 'K': return 0.1;
    case 'M': return 0.2;
    default: return 0;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// digits × 10^exponent, as the double of its decimal text
double scaled(int digits, int exponent) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%de%d", digits, exponent);
    return std::strtod(buffer, nullptr);
}

}  // namespace

CapacitorReading readCapacitorCode(std::string_view code) {
    if (code.size() != 3 && code.size() != 4) return {};
    if (!isDigit(code[0]) || !isDigit(code[1]) || !isDigit(code[2])) return {};
    double tolerance = 0;
    if (code.size() == 4) {
        tolerance = toleranceOfLetter(code[3]);
        if (tolerance == 0) return {};
    }
    const int digits = 10 * (code[0] - '0') + (code[1] - '0');
    const int m = code[2] - '0';
    const int exponent = m == 8 ? -2 : m == 9 ? -1 : m;
    return {true, scaled(digits, exponent - 12), tolerance};
}

}  // namespace codes
