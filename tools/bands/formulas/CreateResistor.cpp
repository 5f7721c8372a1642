#include "tools/bands/formulas/CreateResistor.h"

#include "tools/bands/formulas/BandMath.h"

using namespace bands_detail;

namespace {

constexpr int kMinExponent = -3;  // 0.01 Ω as "10" x 10^-3

struct ResistorTolerance {
    double fraction;
    int index;
};

// gold and silver are looked up like any other; 20 % has no band
constexpr ResistorTolerance kResistorTolerances[] = {
    {0.0005, 8}, {0.001, 7}, {0.0025, 6}, {0.005, 5}, {0.01, 1},
    {0.02, 2},   {0.05, ColourBands::kGold},          {0.1, ColourBands::kSilver},
};

int toleranceIndex(double fraction) {
    for (const auto& t : kResistorTolerances)
        if (t.fraction == fraction) return t.index;
    return 0;
}

double toleranceOfIndex(int index) {
    for (const auto& t : kResistorTolerances)
        if (t.index == index) return t.fraction;
    return 0;
}

// Exponent of a multiplier element; nullopt past gold.
std::optional<int> exponentOf(int element) {
    // Only what a multiplier ring can say: the makers' exponents down to
    // 0.01 Ω in two digits (-3) and the colours; anything else is no value.
    if (element >= kMinExponent && element <= kMaxExponent) return element;
    if (element == ColourBands::kSilver) return -2;
    if (element == ColourBands::kGold) return -1;
    return std::nullopt;
}

}  // namespace

std::optional<TwoDigitRings> CreateResistor::do4BandCalculationWithValue(double value) {
    // between 0.1 Ω and 1 Ω the hundredths are rounded, elsewhere cut
    const Taking taking = value >= 0.1 && value < 1 ? Taking::Round : Taking::Cut;
    const auto d = significantDigits(value, 2, -2, taking);
    if (!d || d->number == 0 || d->exponent > kMaxExponent) return std::nullopt;
    return TwoDigitRings{digitAt(d->number, 0, 2) + 1, digitAt(d->number, 1, 2) + 1, d->exponent + 1};
}

std::optional<ThreeDigitRings> CreateResistor::do5BandCalculationWithValue(double value) {
    auto d = significantDigits(value, 3, -2, Taking::Cut);
    if (!d || d->number == 0 || d->exponent > kMaxExponent) return std::nullopt;
    // below 1 Ω the hundredths lead with black; a round tenth uses gold (005 × 0.1)
    if (d->exponent == -2 && d->number < 100 && d->number % 10 == 0) d = Digits{d->number / 10, -1};
    return ThreeDigitRings{digitAt(d->number, 0, 3) + 1, digitAt(d->number, 1, 3) + 1,
                           digitAt(d->number, 2, 3) + 1, d->exponent + 1};
}

std::optional<FourBands> CreateResistor::get4BandRingValuesForValue(double value, double withTolerance) {
    const auto r = do4BandCalculationWithValue(value);
    if (!r) return std::nullopt;
    return FourBands{r->first - 1, r->second - 1, r->multiplier - 1, toleranceIndex(withTolerance)};
}

std::optional<FiveBands> CreateResistor::get5BandRingValuesForValue(double value, double withTolerance) {
    const auto r = do5BandCalculationWithValue(value);
    if (!r) return std::nullopt;
    return FiveBands{r->first - 1, r->second - 1, r->third - 1, r->multiplier - 1, toleranceIndex(withTolerance)};
}

double CreateResistor::getResistorValueFrom4Bands(const FourBands& bands) {
    const auto exponent = exponentOf(bands[2]);
    if (!exponent || !isDigit(bands[0]) || !isDigit(bands[1])) return 0;
    return scaled(10 * bands[0] + bands[1], *exponent);
}

double CreateResistor::getResistorToleranceFrom4Bands(const FourBands& bands) {
    return toleranceOfIndex(bands[3]);
}

double CreateResistor::getResistorValueFrom5Bands(const FiveBands& bands) {
    const auto exponent = exponentOf(bands[3]);
    if (!exponent || !isDigit(bands[0]) || !isDigit(bands[1]) || !isDigit(bands[2])) return 0;
    return scaled(100 * bands[0] + 10 * bands[1] + bands[2], *exponent);
}

double CreateResistor::getResistorToleranceFrom5Bands(const FiveBands& bands) {
    return toleranceOfIndex(bands[4]);
}

std::string CreateResistor::for3DigitSMDfromValue(double value) {
    const auto d = significantDigits(value, 2, -1, Taking::Cut);
    // from 1 Ω (two digits at tenths) to below 10^9 Ω (10 × 10^8)
    if (!d || d->number < 10 || d->exponent > 7) return {};
    if (d->exponent == -1) return codeText("%dR%d", int(d->number / 10), int(d->number % 10));
    return codeText("%d%d", int(d->number), d->exponent);
}

std::string CreateResistor::for4DigitSMDfromValue(double value) {
    const auto d = significantDigits(value, 3, -2, Taking::Cut);
    if (!d || d->number < 100 || d->exponent > 6) return {};
    if (d->exponent == -2) return codeText("%dR%02d", int(d->number / 100), int(d->number % 100));
    if (d->exponent == -1) return codeText("%dR%d", int(d->number / 10), int(d->number % 10));
    return codeText("%d%d", int(d->number), d->exponent);
}

BandColour CreateResistor::getColorForBand(int ring) {
    return ring >= 1 && ring <= 10 ? ColourBands::colourFor(ring - 1) : ColourBands::clear();
}

std::optional<BandColour> CreateResistor::getColorForTolerance(double tolerance) {
    if (tolerance == 0.2) return BandColour{1, 1, 1, 0};
    const int index = toleranceIndex(tolerance);
    if (index == 0 || index == ColourBands::kGold || index == ColourBands::kSilver) return std::nullopt;
    return ColourBands::colourFor(index);
}

std::string CreateResistor::getTextForBand(int ring, double andTolerance, bool german) {
    std::string name;
    if (ring == 0) name = ColourBands::colourName(ColourBands::kGold, german);
    else if (ring == -1) name = ColourBands::colourName(ColourBands::kSilver, german);
    else if (ring >= 1 && ring <= 10) name = ColourBands::colourName(ring - 1, german);
    else name = german ? "keine" : "none";
    if (andTolerance == -1) return name;
    if (andTolerance == 0.2) return german ? "keine" : "none";
    const int index = toleranceIndex(andTolerance);
    return index == 0 ? name : ColourBands::colourName(index, german);
}
