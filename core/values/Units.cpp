#include "core/values/Units.h"

#include <algorithm>
#include <cmath>

#include "core/values/ResultConvert.h"
#include "core/values/ValueConvert.h"
#include "platform/foundation/ValuesContext.h"
#include "platform/foundation/NumberText.h"

namespace Units {

Shown shown(std::span<const Unit* const> units, double x, int digits, double limit) {
    const Unit* smallest = units.front();
    const auto base = [smallest] { return find(smallest->base); };
    const double a = std::fabs(x);
    if (a == 0 || !std::isfinite(a)) return {base(), x, std::isinf(a)};
    if (digits >= 0 && smallest->factor < 1 && fromBase(a, *smallest) < std::pow(10.0, -digits))
        return {base(), x, true};
    size_t i = units.size() - 1;
    // The edges are compared with the number as it is, in the base unit:
    // 999.999 Ω stays in ohms even where its digits read 1000.
    while (i > 0 && !(a >= toBase(1, *units[i]))) --i;
    const Unit* u = units[i];
    if (u == units.back() && u->title != u->base && a >= toBase(limit, *u)) u = base();
    const double v = fromBase(x, *u);
    return {u, v, std::fabs(v) >= 1e6};
}

Shown shown(std::span<const std::string_view> titles, double x, int digits, double limit) {
    const Unit* units[16];
    const size_t n = std::min(titles.size(), std::size(units));
    for (size_t i = 0; i < n; ++i) units[i] = find(titles[i]);
    return shown(std::span<const Unit* const>(units, n), x, digits, limit);
}

}  // namespace Units

namespace Quantities {

namespace {

struct Row {
    std::span<const std::string_view> units;
    bool hasAuto;
    std::string_view input;  // the unit values come in; empty: the base unit
};

constexpr std::string_view kResistance[] = {"Auto", "mΩ", "Ω", "kΩ", "MΩ", "GΩ"};
constexpr std::string_view kVoltage[] = {"Auto", "µV", "mV", "V", "kV"};
constexpr std::string_view kCurrent[] = {"Auto", "pA", "nA", "µA", "mA", "A"};
constexpr std::string_view kFrequency[] = {"Auto", "Hz", "kHz", "MHz", "GHz"};
constexpr std::string_view kTime[] = {"Auto", "ps", "ns", "µs", "ms", "s", "min", "hours"};
constexpr std::string_view kCapacitance[] = {"Auto", "pF", "nF", "µF", "mF", "F"};
constexpr std::string_view kInductance[] = {"Auto", "pH", "nH", "µH", "mH", "H"};
constexpr std::string_view kLength[] = {"Auto", "µm", "mm", "cm", "m", "km", "mil", "inch", "foot"};
constexpr std::string_view kArea[] = {"Auto", "mm²", "cm²", "mil²", "inch²", "ft²"};
constexpr std::string_view kPower[] = {"Auto", "fW", "pW", "nW", "µW", "mW", "W", "kW"};
constexpr std::string_view kSpeed[] = {"Auto", "m/s", "km/h", "mph", "ft/s", "knot"};
constexpr std::string_view kSlewRate[] = {"Auto", "V/ps", "V/ns", "V/µs", "V/ms", "V/s"};
constexpr std::string_view kCapPerLength[] = {"pF/ft", "nF/ft", "pF/in", "nF/in", "pF/mm", "nF/mm", "pF/m", "nF/m"};
constexpr std::string_view kIndPerLength[] = {"pH/ft", "nH/ft", "pH/in", "nH/in", "pH/mm", "nH/mm", "pH/m", "nH/m"};

Row rowOf(Quantity q) {
    switch (q) {
        case Quantity::Resistance: return {kResistance, true, {}};
        case Quantity::Voltage: return {kVoltage, true, {}};
        case Quantity::Current: return {kCurrent, true, {}};
        case Quantity::Frequency: return {kFrequency, true, {}};
        case Quantity::Time: return {kTime, true, {}};
        case Quantity::Capacitance: return {kCapacitance, true, {}};
        case Quantity::Inductance: return {kInductance, true, {}};
        case Quantity::Length: return {kLength, true, {}};
        case Quantity::Area: return {kArea, true, {}};
        case Quantity::Power: return {kPower, true, {}};
        case Quantity::Speed: return {kSpeed, true, {}};
        case Quantity::SlewRate: return {kSlewRate, true, {}};
        case Quantity::CapacitancePerLength: return {kCapPerLength, false, "pF/ft"};
        case Quantity::InductancePerLength: return {kIndPerLength, false, "nH/ft"};
        case Quantity::None: break;
    }
    return {{}, false, {}};
}

}  // namespace

// A number without unit, or in a unit that does not change with its size;
// from 1e21 up in exponent form, so a huge ratio reads "1.0e43" instead of
// forty-odd digits, and with three significant digits however small.
static std::string plainNumber(double value) { return ResultConvert::numberText(value, false, 1e21, -1, 3); }

std::span<const std::string_view> resultUnits(Quantity q) { return rowOf(q).units; }

std::string_view inputUnit(Quantity q) { return rowOf(q).input; }

std::optional<std::string> resultText(Quantity q, double value, int unitId) {
    if (rowOf(q).units.empty()) return plainNumber(value);
    return ResultConvert::forValue(q, value, unitId);
}

std::string autoUnit(Quantity q, double value) {
    return rowOf(q).hasAuto ? ValueConvert::scaled(q, value).unit : std::string();
}

double autoValue(Quantity q, double value) { return rowOf(q).hasAuto ? ValueConvert::scaled(q, value).value : value; }

std::string label(Quantity q, double value, int maxFractionDigits, std::string_view separator, int minFractionDigits) {
    if (std::isnan(value)) return "–";
    if (!rowOf(q).hasAuto) return ResultConvert::numberText(value, false, 1e21, maxFractionDigits, 3, minFractionDigits);
    const ValueConvert::Scaled s = ValueConvert::scaled(q, value, maxFractionDigits);
    return ResultConvert::numberText(s.value, s.beyond, 1e15, maxFractionDigits, ResultConvert::autoSignificant(q),
                                     minFractionDigits) +
           std::string(separator) + s.unit;
}

}  // namespace Quantities
