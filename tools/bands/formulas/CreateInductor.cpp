#include "tools/bands/formulas/CreateInductor.h"

#include <charconv>
#include <cmath>

#include "tools/bands/formulas/BandMath.h"
#include "tools/bands/formulas/CapacitorBands.h"

using namespace bands_detail;

namespace {

// Bands are taken from the value written to two decimals.
double toHundredths(double microhenries) {
    if (!std::isfinite(microhenries) || std::fabs(microhenries) >= 1e15) return microhenries;
    // As "%.2f" prints it and strtod reads it back, without either's machinery.
    char buffer[40];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, microhenries, std::chars_format::fixed, 2).ptr;
    double hundredths = microhenries;
    std::from_chars(buffer, end, hundredths);
    return hundredths;
}

// From 10 µH on whole microhenries, rounded up; below, the digits as they are.
std::optional<Digits> twoDigits(double microhenries, int minExponent) {
    if (reaches(microhenries, 10) && std::isfinite(microhenries))
        return significantDigits(ceilWhole(microhenries), 2, 0, Taking::Cut);
    return significantDigits(microhenries, 2, minExponent, Taking::Cut);
}

}  // namespace

std::optional<TwoDigitRings> CreateInductor::do4BandCalculationWithValue(double microhenries) {
    if (!reaches(microhenries, 0.01)) return std::nullopt;  // below the finest step
    auto d = twoDigits(toHundredths(microhenries), -2);
    if (!d || d->number == 0 || d->exponent > kMaxExponent) return std::nullopt;
    // between 0.1 and 1 µH a round tenth is 0d × gold, not d0 × silver
    if (d->exponent == -2 && d->number >= 10 && d->number % 10 == 0) d = Digits{d->number / 10, -1};
    return TwoDigitRings{digitAt(d->number, 0, 2) + 1, digitAt(d->number, 1, 2) + 1, d->exponent + 1};
}

std::optional<FourBands> CreateInductor::get4BandRingValuesForValue(double value, double withTolerance) {
    const auto r = do4BandCalculationWithValue(value * 1e6);
    if (!r) return std::nullopt;
    return FourBands{r->first - 1, r->second - 1, r->multiplier - 1, reactiveToleranceIndex(withTolerance)};
}

double CreateInductor::getInductorValueFrom4Bands(const FourBands& bands) {
    const auto exponent = multiplierExponent(bands[2]);
    const auto digit = [](int d) { return d >= 0 && d <= 9; };
    if (!exponent || !digit(bands[0]) || !digit(bands[1])) return 0;
    return scaled(10 * bands[0] + bands[1], *exponent - 6);
}

double CreateInductor::getInductorToleranceFrom4Bands(const FourBands& bands) {
    return reactiveToleranceOfIndex(bands[3]);
}

std::string CreateInductor::for3DigitSMDfromValue(double value) {
    const auto d = twoDigits(value * 1e6, -3);
    if (!d || d->exponent > 7) return {};  // 10 × 10^8 µH is 1 kH
    const int n = int(d->number);
    switch (d->exponent) {
    // three characters: below 0.1 µH only whole hundredths ("R01" is 10 nH) have a code
    case -3: return n >= 10 && n % 10 == 0 ? codeText("R0%d", n / 10) : "";
    case -2: return codeText("R%d%d", n / 10, n % 10);
    case -1: return codeText("%dR%d", n / 10, n % 10);
    default: return codeText("%d%d", n, d->exponent);
    }
}
