#include "tools/bands/CreateEIA96Code.h"

#include <algorithm>
#include <iterator>

#include "tools/bands/BandMath.h"

using namespace bands_detail;

namespace {

// The E96 series as three-digit numbers.
constexpr int kE96[] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};

// Multiplier letters from 1 Ω (digits × 0.01) to below 100 MΩ (× 10^5).
constexpr const char* kLetters[] = {"Y", "X", "A", "B", "C", "D", "E", "F"};
constexpr int kLowestExponent = -2;

}  // namespace

std::string CreateEIA96Code::createEIA96CodeforValue(double value, bool german) {
    const auto d = significantDigits(value, 3, kLowestExponent, Taking::Round);
    const auto* found = d ? std::find(std::begin(kE96), std::end(kE96), d->number) : std::end(kE96);
    const bool inRange = d && d->exponent >= kLowestExponent &&
                         d->exponent < kLowestExponent + int(std::size(kLetters));
    if (found == std::end(kE96) || !inRange) {
        return std::string("EIA-96: ") + (german ? "nicht verfügbar. selektiere die E96 Serie, >= 1Ω, < 100MΩ"
                                                  : "not available. select E96 series, >= 1Ω, < 100MΩ");
    }
    const int position = int(found - std::begin(kE96)) + 1;
    const char code[] = {char('0' + position / 10), char('0' + position % 10), '\0'};
    return std::string("EIA-96: ") + code + kLetters[d->exponent - kLowestExponent];
}
