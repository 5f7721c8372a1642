// The drawn components of the code makers and the ring keys through which a
// drawing hands its bands to the picker of the same kind and band count.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "tools/bands/BandArt.h"
#include "tools/bands/BandedDrawing.h"
#include "tools/bands/formulas/CapacitorBands.h"
#include "tools/bands/formulas/CreateCapacitor.h"
#include "tools/bands/formulas/CreateInductor.h"
#include "tools/bands/formulas/CreateResistor.h"

using Band = BandedDrawing::Band;
using BandArt::Picture;

namespace {

bool german() { return ohm::AppState::isGerman(); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// Integer rings first, then the doubles (tolerance, voltage), numbered from 1.
// Without rings the integer keys are removed, so that no picker starts from
// the bands of an earlier value.
void writeRingKeys(const ohm::schema::CodeRings& keys, const std::optional<std::vector<int>>& rings,
                   const std::vector<double>& doubles) {
    ohm::BatchWrite batch(ohm::SettingsStore::standard());
    auto s = ohm::settings();
    for (int i = 0; i < keys.bands; ++i) {
        if (rings) s.set(keys.band, i + 1, (*rings)[i]);
        else s.remove(keys.band, i + 1);
    }
    for (size_t i = 0; i < doubles.size(); ++i) s.set(keys.mark(), keys.bands + int(i) + 1, doubles[i]);
}

// The multiplier band of a ring: a colour from ×1 on, gold and silver pictures below.
Band multiplierBand(int ring, double x, const std::string& name) {
    Band b{x, Qt::transparent, Picture::None, q(name)};
    if (ring == 0) b.picture = Picture::Gold;
    else if (ring == -1) b.picture = Picture::Silver;
    else b.fill = BandArt::toQColor(CreateResistor::getColorForBand(ring));
    return b;
}

Band digitBand(int ring, double x, const std::string& name) {
    return Band{x, BandArt::toQColor(CreateResistor::getColorForBand(ring)), Picture::None, q(name)};
}

Band resistorToleranceBand(double tolerance, double x) {
    Band b{x, Qt::transparent, Picture::None, q(CreateResistor::getTextForBand(0, tolerance, german()))};
    if (tolerance == 0.05) b.picture = Picture::Gold;
    else if (tolerance == 0.1) b.picture = Picture::Silver;
    else if (auto c = CreateResistor::getColorForTolerance(tolerance)) b.fill = BandArt::toQColor(*c);
    return b;
}

// Capacitors and inductors: black is 20 %; an unlisted tolerance has no band and no name.
Band reactiveToleranceBand(double tolerance, double x) {
    const int index = bands_detail::reactiveToleranceIndex(tolerance);
    Band b{x, Qt::transparent, BandArt::pictureOf(index), q(ColourBands::colourName(index, german()))};
    if (index == 0 && tolerance != 0.2) b.name.clear();
    else if (b.picture == Picture::None) b.fill = BandArt::toQColor(ColourBands::colourFor(index));
    return b;
}

// Names of the capacitor's and inductor's rings: "" for a ring with no colour.
std::string reactiveRingName(int ring) {
    if (ring == 0) return ColourBands::colourName(ColourBands::kGold, german());
    if (ring == -1) return ColourBands::colourName(ColourBands::kSilver, german());
    return ring >= 1 && ring <= 10 ? ColourBands::colourName(ring - 1, german()) : "";
}

void clearAll(std::vector<Band>& bands) {
    for (Band& b : bands) {
        b.fill = Qt::transparent;
        b.picture = Picture::None;
        b.name.clear();
    }
}

BandedDrawing resistorDrawing(const std::vector<int>& rings, bool inRange, double tolerance,
                                  const std::vector<double>& xs, double alpha) {
    std::vector<Band> bands;
    const size_t digits = xs.size() - 2;
    for (size_t i = 0; i < digits; ++i)
        bands.push_back(digitBand(rings[i], xs[i], CreateResistor::getTextForBand(rings[i], -1, german())));
    const int m = rings[digits];
    bands.push_back(multiplierBand(m, xs[digits], CreateResistor::getTextForBand(m, -1, german())));
    bands.push_back(resistorToleranceBand(tolerance, xs.back()));
    if (!inRange) clearAll(bands);
    return {QStringLiteral("calc24_sub01_pic02"), std::move(bands), alpha};
}

std::vector<Band> reactiveBands(const TwoDigitRings& r, double tolerance, const std::vector<double>& xs) {
    return {digitBand(r.first, xs[0], reactiveRingName(r.first)),
            digitBand(r.second, xs[1], reactiveRingName(r.second)),
            multiplierBand(r.multiplier, xs[2], reactiveRingName(r.multiplier)),
            reactiveToleranceBand(tolerance, xs[3])};
}

const std::vector<double> kFourBandX{150, 240, 330, 470};
const std::vector<double> kFiveBandX{150, 230, 310, 390, 500};

}  // namespace

BandedDrawing CreateResistor::for4BandTPTfromValue(double value, double withTolerance, double alphaForText,
                                                          double forResistorMinValue) {
    const auto r = do4BandCalculationWithValue(value);
    std::optional<std::vector<int>> rings;
    if (r) rings = std::vector<int>{r->first, r->second, r->multiplier};
    writeRingKeys(ohm::Key::Resistor4Rings, rings, {withTolerance});
    const bool inRange = r && forResistorMinValue <= value && value < 1e9;
    return resistorDrawing(rings.value_or(std::vector<int>(3, -2)), inRange, withTolerance, kFourBandX, alphaForText);
}

BandedDrawing CreateResistor::for5BandTPTfromValue(double value, double withTolerance, double alphaForText,
                                                          double forResistorMinValue) {
    const auto r = do5BandCalculationWithValue(value);
    std::optional<std::vector<int>> rings;
    if (r) rings = std::vector<int>{r->first, r->second, r->third, r->multiplier};
    writeRingKeys(ohm::Key::Resistor5Rings, rings, {withTolerance});
    const bool inRange = r && forResistorMinValue <= value && value < 1e9;
    return resistorDrawing(rings.value_or(std::vector<int>(4, -2)), inRange, withTolerance, kFiveBandX, alphaForText);
}

BandedDrawing CreateCapacitor::for4BandTPTfromValue(double value, double withTolerance) {
    const auto r = do4BandCalculationWithValue(value * 1e12);
    std::optional<std::vector<int>> rings;
    if (r) rings = std::vector<int>{r->first, r->second, r->multiplier};
    writeRingKeys(ohm::Key::Capacitor4Rings, rings, {withTolerance});
    // in range from 10 pF while the multiplier is a colour up to violet (below 1 mF)
    std::vector<Band> bands = reactiveBands(r.value_or(TwoDigitRings{-2, -2, -2}), withTolerance, kFourBandX);
    if (!r || r->multiplier > 8) clearAll(bands);
    return {QStringLiteral("calc24_sub03_pic03"), std::move(bands), 1.0};
}

BandedDrawing CreateCapacitor::for5BandTPTfromValue(double value, double withTolerance, double withVoltage) {
    const auto r = do5BandCalculationWithValue(value * 1e12);
    std::optional<std::vector<int>> rings;
    if (r) rings = std::vector<int>{r->first, r->second, r->multiplier};
    writeRingKeys(ohm::Key::Capacitor5Rings, rings, {withTolerance, withVoltage});
    std::vector<double> xs(kFiveBandX.begin(), kFiveBandX.begin() + 4);
    std::vector<Band> bands = reactiveBands(r.value_or(TwoDigitRings{-2, -2, -2}), withTolerance, xs);
    // the rated voltage band: 100 V brown, 250 V red, 400 V yellow, 630 V blue; no band for another voltage
    const auto array = get5BandRingValuesForValue(value, withTolerance, withVoltage);
    const int voltageIndex = array ? (*array)[4] : -1;
    Band voltage{kFiveBandX[4], Qt::transparent, Picture::None, {}};
    if (voltageIndex >= 0) {
        voltage.fill = BandArt::toQColor(ColourBands::colourFor(voltageIndex));
        voltage.name = q(ColourBands::colourName(voltageIndex, german()));
    }
    bands.push_back(voltage);
    if (!r || r->multiplier > 8) clearAll(bands);
    return {QStringLiteral("calc24_sub03_pic03"), std::move(bands), 1.0};
}

BandedDrawing CreateInductor::for4BandTPTfromValue(double value, double withTolerance) {
    const auto r = do4BandCalculationWithValue(value * 1e6);
    std::optional<std::vector<int>> rings;
    if (r) rings = std::vector<int>{r->first, r->second, r->multiplier};
    writeRingKeys(ohm::Key::Inductor4Rings, rings, {withTolerance});
    // in range from 10 nH while the multiplier reaches yellow (below 1 H)
    std::vector<Band> bands = reactiveBands(r.value_or(TwoDigitRings{-2, -2, -2}), withTolerance, kFourBandX);
    if (!r || r->multiplier > 5) clearAll(bands);
    return {QStringLiteral("calc24_sub05_pic03"), std::move(bands), 1.0};
}
