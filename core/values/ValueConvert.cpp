#include "core/values/ValueConvert.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/values/Units.h"
#include "core/values/ValuesContext.h"

namespace {

// One prefix range, judged on the magnitude so that a negative value keeps
// its sign and the prefix of its size. Rows are tried in order and a row is taken while
// x < below; the last row catches the rest (at or above the top bound, NaN).
// The bounds are compared with the input as it is, no tolerance.
struct Row {
    double below;
    const Units::Unit* u;  // from the unit table

    std::string_view unit() const { return u->title; }
    double scale(double x) const { return Units::fromBase(x, *u); }
};

constexpr const Units::Unit* U(std::string_view title) { return Units::find(title); }

constexpr double kInf = HUGE_VAL;

template <size_t N>
const Row& pick(const std::array<Row, N>& rows, double x) {
    for (size_t i = 0; i + 1 < N; ++i)
        if (x < rows[i].below) return rows[i];
    return rows[N - 1];
}

constexpr std::array<Row, 6> kResistor{{
    {1.0, U("mΩ")},
    {1e3, U("Ω")},
    {1e6, U("kΩ")},
    {1e9, U("MΩ")},
    {1e12, U("GΩ")},
    {kInf, U("Ω")},
}};

constexpr std::array<Row, 5> kFrequency{{
    {1e3, U("Hz")},
    {1e6, U("kHz")},
    {1e9, U("MHz")},
    {1e15, U("GHz")},
    {kInf, U("Hz")},
}};

constexpr std::array<Row, 7> kVoltage{{
    {1e-3, U("µV")},
    {1.0, U("mV")},
    {1e3, U("V")},
    {1e6, U("kV")},
    {1e9, U("MV")},
    {1e12, U("GV")},
    {kInf, U("V")},
}};

constexpr std::array<Row, 8> kCurrent{{
    {1e-6, U("nA")},
    {1e-3, U("µA")},
    {1.0, U("mA")},
    {1e3, U("A")},
    {1e6, U("kA")},
    {1e9, U("MA")},
    {1e12, U("GA")},
    {kInf, U("A")},
}};

constexpr std::array<Row, 10> kPower{{
    {1e-12, U("fW")},
    {1e-9, U("pW")},
    {1e-6, U("nW")},
    {1e-3, U("µW")},
    {1.0, U("mW")},
    {1e3, U("W")},
    {1e6, U("kW")},
    {1e9, U("MW")},
    {1e12, U("GW")},
    {kInf, U("W")},
}};

constexpr std::array<Row, 6> kLength{{
    {1e-6, U("nm")},
    {1e-3, U("µm")},
    {1.0, U("mm")},
    {1e3, U("m")},
    {1e6, U("km")},
    {kInf, U("m")},
}};

// Square millimetres from 1 µm² up, as wire sections are given (0.82 mm²,
// not 823046.83 µm²), and on to 1000 mm², so that the fraction digits keep
// the significant ones: 5.26 mm², not 0.05 cm².
constexpr std::array<Row, 4> kArea{{
    {1e-12, U("µm²")},
    {1e-3, U("mm²")},
    {1.0, U("cm²")},
    {kInf, U("m²")},
}};

constexpr std::array<Row, 5> kCapacitor{{
    {1e-9, U("pF")},
    {1e-6, U("nF")},
    {1e-3, U("µF")},
    {1.0, U("mF")},
    {kInf, U("F")},
}};

constexpr std::array<Row, 5> kInductor{{
    {1e-9, U("pH")},
    {1e-6, U("nH")},
    {1e-3, U("µH")},
    {1.0, U("mH")},
    {kInf, U("H")},
}};

// Slew rate is judged from the top down and NaN stays in volts per second,
// so it does not fit the ascending rows.
const Row& slewRateRow(double magnitude) {
    static constexpr std::array<Row, 5> rows{{
        {1e12, U("V/ps")},
        {1e9, U("V/ns")},
        {1e6, U("V/µs")},
        {1e3, U("V/ms")},
        {0.0, U("V/s")},
    }};
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (magnitude >= rows[i].below) return rows[i];
    return rows.back();
}

// Time: the prefixed units below the second, then s, min, hours and days
// without an upper fallback; NaN goes to the second.
struct TimeRow {
    double below;
    const Units::Unit* u;
    std::array<std::string_view, 3> longText;   // en, de, other
    std::array<std::string_view, 3> shortText;  // en, de, other

    double scale(double x) const { return Units::fromBase(x, *u); }
};

constexpr std::array<TimeRow, 8> kTime{{
    {1e-9, U("ps"), {"ps", "ps", "ps"}, {"ps", "ps", "ps"}},
    {1e-6, U("ns"), {"ns", "ns", "ns"}, {"ns", "ns", "ns"}},
    {1e-3, U("µs"), {"µs", "µs", "µs"}, {"µs", "µs", "µs"}},
    {1.0, U("ms"), {"ms", "ms", "ms"}, {"ms", "ms", "ms"}},
    {60.0, U("s"), {"s", "s", ""}, {"sec", "sek", ""}},
    {3600.0, U("min"), {"min", "Min", ""}, {"min", "min", ""}},
    {86400.0, U("hrs"), {"hrs", "Std", ""}, {"hrs", "std", ""}},
    {kInf, U("days"), {"days", "Tage", ""}, {"days", "tage", ""}},
}};
constexpr size_t kSecondRow = 4;

const TimeRow& timeRow(double magnitude) {
    if (std::isnan(magnitude)) return kTime[kSecondRow];
    for (size_t i = 0; i + 1 < kTime.size(); ++i)
        if (magnitude < kTime[i].below) return kTime[i];
    return kTime.back();
}

size_t languageSlot() {
    const std::string& code = ohm::ValuesContext::languageCode();
    if (code == "en") return 0;
    if (code == "de") return 1;
    return 2;
}

// Zero goes to the base unit, and so does a magnitude that would read as zero
// in the smallest prefixed unit at the fraction digits; a number of a million
// or more in its unit is past the prefixes (the fallback rows are in the base unit).
double smallestShown(int fractionDigits) {
    return std::pow(10.0, -(fractionDigits >= 0 ? fractionDigits : ohm::ValuesContext::decimalPoints()));
}

template <size_t N>
ValueConvert::Scaled scaleBy(const std::array<Row, N>& rows, std::string_view base, double x, int digits) {
    const double a = std::fabs(x);
    const Row& first = rows[0];
    if (a == 0 || (first.u->factor < 1 && first.scale(a) < smallestShown(digits)))
        return {std::string(base), x, a != 0};
    const Row& r = pick(rows, a);
    const double v = r.scale(x);
    return {std::string(r.unit()), v, std::fabs(v) >= 1e6};
}

ValueConvert::Scaled timeScaled(double x, bool shortLabels, int digits = -1) {
    const double a = std::fabs(x);
    const auto label = [&](const TimeRow& r) {
        return std::string((shortLabels ? r.shortText : r.longText)[languageSlot()]);
    };
    if (a == 0 || kTime[0].scale(a) < smallestShown(digits)) return {label(kTime[kSecondRow]), x, a != 0};
    const TimeRow& row = timeRow(a);
    const double v = row.scale(x);
    // A million days and more are past the units: seconds with a power of ten.
    if (std::isfinite(v) && std::fabs(v) >= 1e6) return {label(kTime[kSecondRow]), x, true};
    return {label(row), v, false};
}

ValueConvert::Scaled slewRateScaled(double x) {
    const Row& r = slewRateRow(std::fabs(x));
    const double v = r.scale(x);
    if (std::isfinite(v) && std::fabs(v) >= 1e6) return {"V/s", x, true};
    return {std::string(r.unit()), v, false};
}

}  // namespace

ValueConvert::Scaled ValueConvert::scaled(Quantity q, double x, int d) {
    switch (q) {
        case Quantity::Resistance: return scaleBy(kResistor, "Ω", x, d);
        case Quantity::Frequency: return scaleBy(kFrequency, "Hz", x, d);
        case Quantity::Time: return timeScaled(x, false, d);
        case Quantity::Voltage: return scaleBy(kVoltage, "V", x, d);
        case Quantity::Current: return scaleBy(kCurrent, "A", x, d);
        case Quantity::Power: return scaleBy(kPower, "W", x, d);
        case Quantity::Length: return scaleBy(kLength, "m", x, d);
        case Quantity::Area: {
            // Square millimetres down to where they still read at the fraction
            // digits (0.01 mm² at two); below, square micrometres.
            const double a = std::fabs(x);
            if (a >= kArea[0].below && a < 1e-6 * smallestShown(d)) return {std::string(kArea[0].unit()), kArea[0].scale(x), false};
            return scaleBy(kArea, "m²", x, d);
        }
        case Quantity::Capacitance: return scaleBy(kCapacitor, "F", x, d);
        case Quantity::Inductance: return scaleBy(kInductor, "H", x, d);
        case Quantity::SlewRate: return slewRateScaled(x);
        case Quantity::Speed: return {"m/s", x, std::fabs(x) >= 1e6};
        default: return {"", x, false};
    }
}

std::string ValueConvert::convertTimeUnitShort(double x) { return timeScaled(x, true).unit; }
