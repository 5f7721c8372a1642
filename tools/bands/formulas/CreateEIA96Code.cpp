#include "tools/bands/formulas/CreateEIA96Code.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/values/ESeriesTables.h"
#include "tools/bands/formulas/BandMath.h"

using namespace bands_detail;

namespace {

// Position 1..96 of three digits (100..976) in the E96 series, 0 for none.
int positionInE96(int64_t digits) {
    const auto& series = ESeriesTables::E96;
    const auto found = std::find_if(series.begin(), series.end(),
                                     [digits](double m) { return std::llround(m * 100) == digits; });
    return found == series.end() ? 0 : int(found - series.begin()) + 1;
}

// Multiplier letters from 1 Ω (digits × 0.01) to below 100 MΩ (× 10^5).
constexpr const char* kLetters[] = {"Y", "X", "A", "B", "C", "D", "E", "F"};
constexpr int kLowestExponent = -2;

}  // namespace

std::string CreateEIA96Code::createEIA96CodeforValue(double value, bool german) {
    const auto d = significantDigits(value, 3, kLowestExponent, Taking::Round);
    const int position = d ? positionInE96(d->number) : 0;
    const bool inRange = d && d->exponent >= kLowestExponent &&
                         d->exponent < kLowestExponent + int(std::size(kLetters));
    if (position == 0 || !inRange) {
        return std::string("EIA-96: ") + (german ? "nicht verfügbar. selektiere die E96 Serie, >= 1Ω, < 100MΩ"
                                                  : "not available. select E96 series, >= 1Ω, < 100MΩ");
    }
    const char code[] = {char('0' + position / 10), char('0' + position % 10), '\0'};
    return std::string("EIA-96: ") + code + kLetters[d->exponent - kLowestExponent];
}
