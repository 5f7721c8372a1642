#include "core/values/ValueConvert.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "core/values/Units.h"
#include "platform/foundation/ValuesContext.h"

namespace {

// The automatic units of each quantity, smallest first, for the one rule of
// the unit table (Units::shown). Frequency keeps GHz up to a million of them.
using Ladder = std::span<const Units::Unit* const>;
constexpr const Units::Unit* U(std::string_view title) { return Units::find(title); }

constexpr const Units::Unit* kResistor[] = {U("mΩ"), U("Ω"), U("kΩ"), U("MΩ"), U("GΩ")};
constexpr const Units::Unit* kFrequency[] = {U("Hz"), U("kHz"), U("MHz"), U("GHz")};
constexpr const Units::Unit* kVoltage[] = {U("µV"), U("mV"), U("V"), U("kV"), U("MV"), U("GV")};
// "pA" is a fixed unit only.
constexpr const Units::Unit* kCurrent[] = {U("nA"), U("µA"), U("mA"), U("A"), U("kA"), U("MA"), U("GA")};
constexpr const Units::Unit* kPower[] = {U("fW"), U("pW"), U("nW"), U("µW"), U("mW"),
                                         U("W"),  U("kW"), U("MW"), U("GW")};
constexpr const Units::Unit* kLength[] = {U("nm"), U("µm"), U("mm"), U("m"), U("km")};
constexpr const Units::Unit* kCapacitor[] = {U("pF"), U("nF"), U("µF"), U("mF"), U("F")};
constexpr const Units::Unit* kInductor[] = {U("pH"), U("nH"), U("µH"), U("mH"), U("H")};
constexpr const Units::Unit* kSlewRate[] = {U("V/s"), U("V/ms"), U("V/µs"), U("V/ns"), U("V/ps")};
constexpr const Units::Unit* kTimeUnits[] = {U("ps"), U("ns"), U("µs"), U("ms"), U("s"), U("min"), U("hrs"), U("days")};
// Square millimetres from 1 µm² up, as wire sections are given (0.82 mm²,
// not 823046.83 µm²), and on to 1000 mm², so that the fraction digits keep
// the significant ones: 5.26 mm², not 0.05 cm².
constexpr const Units::Unit* kArea[] = {U("µm²"), U("mm²"), U("cm²"), U("m²")};

// The time labels of the units of kTimeUnits, in order.
struct TimeLabels {
    std::array<std::string_view, 3> longText;   // en, de, other
    std::array<std::string_view, 3> shortText;  // en, de, other
};
constexpr TimeLabels kTime[] = {
    {{"ps", "ps", "ps"}, {"ps", "ps", "ps"}},   {{"ns", "ns", "ns"}, {"ns", "ns", "ns"}},
    {{"µs", "µs", "µs"}, {"µs", "µs", "µs"}},   {{"ms", "ms", "ms"}, {"ms", "ms", "ms"}},
    {{"s", "s", ""}, {"sec", "sek", ""}},       {{"min", "Min", ""}, {"min", "min", ""}},
    {{"hrs", "Std", ""}, {"hrs", "std", ""}},   {{"days", "Tage", ""}, {"days", "tage", ""}},
};

size_t languageSlot() {
    const std::string& code = ohm::ValuesContext::languageCode();
    if (code == "en") return 0;
    if (code == "de") return 1;
    return 2;
}

int digitsOf(int fractionDigits) { return fractionDigits >= 0 ? fractionDigits : ohm::ValuesContext::decimalPoints(); }

ValueConvert::Scaled scaleBy(Ladder units, double x, int digits, double limit = 1000) {
    const Units::Shown s = Units::shown(units, x, digitsOf(digits), limit);
    return {std::string(s.unit->title), s.value, s.beyond};
}

// Time and slew rate have no fallback to the base unit: their largest unit
// goes on, and an infinity ends in it ("days", "V/ps"). Past a million of
// it a finite number is written in the base unit with a power of ten.
ValueConvert::Scaled endless(Ladder units, double x, int digits) {
    if (std::isinf(x)) return {std::string(units.back()->title), x, false};
    return scaleBy(units, x, digits, 1e6);
}

ValueConvert::Scaled timeScaled(double x, bool shortLabels, int digits = -1) {
    const ValueConvert::Scaled s = endless(kTimeUnits, x, digits);
    size_t row = 0;
    while (kTimeUnits[row]->title != s.unit) ++row;
    return {std::string((shortLabels ? kTime[row].shortText : kTime[row].longText)[languageSlot()]), s.value, s.beyond};
}

}  // namespace

ValueConvert::Scaled ValueConvert::scaled(Quantity q, double x, int d) {
    switch (q) {
        case Quantity::Resistance: return scaleBy(kResistor, x, d);
        case Quantity::Frequency: return scaleBy(kFrequency, x, d, 1e6);
        case Quantity::Time: return timeScaled(x, false, d);
        case Quantity::Voltage: return scaleBy(kVoltage, x, d);
        case Quantity::Current: return scaleBy(kCurrent, x, d);
        case Quantity::Power: return scaleBy(kPower, x, d);
        case Quantity::Length: return scaleBy(kLength, x, d);
        case Quantity::Area: {
            // Square millimetres from 1 µm² on, down to where they still read
            // at the fraction digits (0.01 mm² at two); m² past 1000 cm².
            ValueConvert::Scaled s = scaleBy(kArea, x, d);
            const Units::Unit& mm2 = *kArea[1];
            const double inMm2 = Units::fromBase(std::fabs(x), mm2);
            if ((s.unit == "µm²" && inMm2 >= std::pow(10.0, -digitsOf(d))) ||
                (s.unit == "cm²" && inMm2 < 1000))
                return {"mm²", Units::fromBase(x, mm2), false};
            return s;
        }
        case Quantity::Capacitance: return scaleBy(kCapacitor, x, d);
        case Quantity::Inductance: return scaleBy(kInductor, x, d);
        case Quantity::SlewRate: return endless(kSlewRate, x, d);
        case Quantity::Speed: return {"m/s", x, std::fabs(x) >= 1e6};
        default: return {"", x, false};
    }
}

std::string ValueConvert::convertTimeUnitShort(double x) { return timeScaled(x, true).unit; }
