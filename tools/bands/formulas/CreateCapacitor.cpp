#include "tools/bands/formulas/CreateCapacitor.h"

#include "tools/bands/formulas/BandMath.h"
#include "tools/bands/formulas/CapacitorBands.h"

using namespace bands_detail;

namespace {

struct ToleranceBand {
    double fraction;
    int index;
    const char* letter;
};

constexpr ToleranceBand kTolerances[] = {
    {0.2, 0, "M"},      {0.1, ColourBands::kSilver, "K"}, {0.05, ColourBands::kGold, "J"},
    {0.02, 2, "G"},     {0.01, 1, "F"},                   {0.005, 5, "D"},
    {0.0025, 6, ""},    {0.001, 7, ""},                   {0.0005, 8, ""},
};

struct VoltageBand {
    double volts;
    int index;
};

constexpr VoltageBand kVoltages[] = {{100, 1}, {250, 2}, {400, 4}, {630, 6}};

const ToleranceBand* toleranceBand(double fraction) {
    for (const auto& t : kTolerances)
        if (t.fraction == fraction) return &t;
    return nullptr;
}

int voltageIndex(double volts) {
    for (const auto& v : kVoltages)
        if (v.volts == volts) return v.index;
    return -1;
}

double valueOf(int d1, int d2, int element) {
    const auto exponent = multiplierExponent(element);
    if (!exponent || !isDigit(d1) || !isDigit(d2)) return 0;
    return scaled(10 * d1 + d2, *exponent - 12);
}

// Two digits of p picofarads, rounded up to a whole picofarad first.
std::optional<Digits> twoDigits(double picofarads) {
    if (!(picofarads > 0) || !reaches(picofarads, 10)) return std::nullopt;
    return significantDigits(ceilWhole(picofarads), 2, 0, Taking::Cut);
}

}  // namespace

namespace bands_detail {

int reactiveToleranceIndex(double fraction) {
    const auto* t = toleranceBand(fraction);
    return t ? t->index : 0;
}

double reactiveToleranceOfIndex(int index) {
    for (const auto& t : kTolerances)
        if (t.index == index) return t.fraction;
    return 0;
}

std::optional<int> multiplierExponent(int element) {
    // Only what a multiplier ring can say: the exponents of the rings
    // (-2 silver and -1 gold as the makers write them) and the colours.
    if (element >= -2 && element <= kMaxExponent) return element;
    if (element == ColourBands::kSilver) return -2;
    if (element == ColourBands::kGold) return -1;
    return std::nullopt;
}

}  // namespace bands_detail

std::optional<TwoDigitRings> CreateCapacitor::do4BandCalculationWithValue(double picofarads) {
    const auto d = twoDigits(picofarads);
    if (!d || d->exponent > kMaxExponent) return std::nullopt;
    return TwoDigitRings{digitAt(d->number, 0, 2) + 1, digitAt(d->number, 1, 2) + 1, d->exponent + 1};
}

std::optional<TwoDigitRings> CreateCapacitor::do5BandCalculationWithValue(double picofarads) {
    return do4BandCalculationWithValue(picofarads);
}

std::optional<FourBands> CreateCapacitor::get4BandRingValuesForValue(double value, double withTolerance) {
    const auto r = do4BandCalculationWithValue(value * 1e12);
    if (!r) return std::nullopt;
    return FourBands{r->first - 1, r->second - 1, r->multiplier - 1, reactiveToleranceIndex(withTolerance)};
}

std::optional<FiveBands> CreateCapacitor::get5BandRingValuesForValue(double value, double withTolerance,
                                                                     double withVoltage) {
    const auto r = do5BandCalculationWithValue(value * 1e12);
    if (!r) return std::nullopt;
    return FiveBands{r->first - 1, r->second - 1, r->multiplier - 1, reactiveToleranceIndex(withTolerance),
                     voltageIndex(withVoltage)};
}

double CreateCapacitor::getCapacitorValueFrom4Bands(const FourBands& bands) {
    return valueOf(bands[0], bands[1], bands[2]);
}

double CreateCapacitor::getCapacitorValueFrom5Bands(const FiveBands& bands) {
    return valueOf(bands[0], bands[1], bands[2]);
}

double CreateCapacitor::getCapacitorToleranceFrom4Bands(const FourBands& bands) {
    return reactiveToleranceOfIndex(bands[3]);
}

double CreateCapacitor::getCapacitorToleranceFrom5Bands(const FiveBands& bands) {
    return reactiveToleranceOfIndex(bands[3]);
}

double CreateCapacitor::getCapacitorVoltageFrom5Bands(const FiveBands& bands) {
    for (const auto& v : kVoltages)
        if (v.index == bands[4]) return v.volts;
    return 100;
}

std::string CreateCapacitor::for3DigitSMDfromValue(double value) {
    const double picofarads = value * 1e12;
    if (picofarads > 0 && !reaches(picofarads, 10)) {
        // below 10 pF the multiplier digits 9 and 8 stand for ×0.1 and ×0.01
        const auto small = significantDigits(picofarads, 2, -2, Taking::Cut);
        if (!small || small->number < 10) return {};  // below 0.1 pF
        if (small->exponent < 0) return codeText("%d%d", int(small->number), small->exponent == -1 ? 9 : 8);
    }
    const auto d = twoDigits(picofarads);
    if (!d || d->exponent > 7) return {};  // 10 × 10^8 pF is 1 mF
    return codeText("%d%d", int(d->number), d->exponent);
}

std::string CreateCapacitor::toleranceFor3DigitSMDfromValue(double value, double forTolerance) {
    const auto* t = toleranceBand(forTolerance);
    return t && !for3DigitSMDfromValue(value).empty() ? t->letter : "";
}

std::string CreateCapacitor::for4DigitSMDfromValue(double value) {
    const auto d = significantDigits(value * 1e12, 3, -1, Taking::Cut);
    if (!d || d->number < 100 || d->exponent > 6) return {};
    if (d->exponent == -1) return codeText("%dR%d", int(d->number / 10), int(d->number % 10));
    return codeText("%d%d", int(d->number), d->exponent);
}

std::string CreateCapacitor::toleranceFor4DigitSMDfromValue(double value, double forTolerance) {
    const auto* t = toleranceBand(forTolerance);
    return t && !for4DigitSMDfromValue(value).empty() ? t->letter : "";
}
