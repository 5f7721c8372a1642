#pragma once
// One table of the unit titles the keyboards, results, popovers and saved
// calculations share: a title's factor to its base unit. And the quantities
// of results: their unit lists, texts and automatic units.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Units {

struct Unit {
    std::string_view title;
    double factor;  // to the base unit: times / per
    std::string_view base;
    // The factor as a ratio of two numbers that are exact in binary (1e-9
    // is not, 1e9 is), so conversions multiply or divide by exact numbers.
    double times = 1, per = 1;
};

constexpr Unit unit(std::string_view title, double times, double per, std::string_view base) {
    return {title, times / per, base, times, per};
}
// A decimal prefix: 10^e of the base unit.
constexpr Unit prefixed(std::string_view title, int e, std::string_view base) {
    double p = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= 10;
    return e < 0 ? unit(title, 1, p, base) : unit(title, p, 1, base);
}

// The inch is 0.0254 m, the foot 0.3048 m, the statute mile 1609.344 m and
// the nautical mile 1852 m, all exactly.
inline constexpr double kInch = 0.0254, kFoot = 0.3048, kMile = 1609.344, kNauticalMile = 1852, kHour = 3600;

// Titles that mean two things elsewhere ("F") are the electrical ones here.
// The keyboards write areas "mm2", the results "mm²": both are listed.
inline constexpr Unit kUnits[] = {
    prefixed("pA", -12, "A"), prefixed("nA", -9, "A"), prefixed("µA", -6, "A"), prefixed("mA", -3, "A"),
    prefixed("A", 0, "A"), prefixed("kA", 3, "A"), prefixed("MA", 6, "A"), prefixed("GA", 9, "A"),
    prefixed("ps", -12, "s"), prefixed("ns", -9, "s"), prefixed("µs", -6, "s"), prefixed("ms", -3, "s"),
    prefixed("s", 0, "s"), unit("min", 60, 1, "s"), unit("hrs", kHour, 1, "s"), unit("hours", kHour, 1, "s"),
    unit("days", 24 * kHour, 1, "s"),
    prefixed("nm", -9, "m"), prefixed("µm", -6, "m"), prefixed("mm", -3, "m"), prefixed("cm", -2, "m"),
    prefixed("m", 0, "m"), prefixed("km", 3, "m"), unit("mil", kInch, 1000, "m"), unit("inch", kInch, 1, "m"),
    unit("foot", kFoot, 1, "m"),
    unit("oz", 3.4798e-5, 1, "m"),  // copper of one ounce per square foot
    prefixed("fW", -15, "W"), prefixed("pW", -12, "W"), prefixed("nW", -9, "W"), prefixed("µW", -6, "W"),
    prefixed("mW", -3, "W"), prefixed("W", 0, "W"), prefixed("kW", 3, "W"), prefixed("MW", 6, "W"),
    prefixed("GW", 9, "W"),
    prefixed("mΩ", -3, "Ω"), prefixed("Ω", 0, "Ω"), prefixed("kΩ", 3, "Ω"), prefixed("MΩ", 6, "Ω"),
    prefixed("GΩ", 9, "Ω"),
    prefixed("pF", -12, "F"), prefixed("nF", -9, "F"), prefixed("µF", -6, "F"), prefixed("mF", -3, "F"),
    prefixed("F", 0, "F"),
    prefixed("pH", -12, "H"), prefixed("nH", -9, "H"), prefixed("µH", -6, "H"), prefixed("mH", -3, "H"),
    prefixed("H", 0, "H"),
    prefixed("mHz", -3, "Hz"), prefixed("Hz", 0, "Hz"), prefixed("kHz", 3, "Hz"), prefixed("MHz", 6, "Hz"),
    prefixed("GHz", 9, "Hz"),
    prefixed("µV", -6, "V"), prefixed("mV", -3, "V"), prefixed("V", 0, "V"), prefixed("kV", 3, "V"),
    prefixed("MV", 6, "V"), prefixed("GV", 9, "V"),
    prefixed("mm2", -6, "m2"), prefixed("cm2", -4, "m2"), unit("mil2", kInch * kInch, 1e6, "m2"),
    unit("inch2", kInch * kInch, 1, "m2"), unit("ft2", kFoot * kFoot, 1, "m2"),
    prefixed("µm²", -12, "m²"), prefixed("mm²", -6, "m²"), prefixed("cm²", -4, "m²"), prefixed("m²", 0, "m²"),
    unit("mil²", kInch * kInch, 1e6, "m²"), unit("inch²", kInch * kInch, 1, "m²"),
    unit("ft²", kFoot * kFoot, 1, "m²"),
    unit("m/s", 1, 1, "m/s"), unit("km/h", 1000, kHour, "m/s"), unit("mph", kMile, kHour, "m/s"),
    unit("ft/s", kFoot, 1, "m/s"), unit("knot", kNauticalMile, kHour, "m/s"),
    prefixed("V/ps", 12, "V/s"), prefixed("V/ns", 9, "V/s"), prefixed("V/µs", 6, "V/s"),
    prefixed("V/ms", 3, "V/s"), prefixed("V/s", 0, "V/s"),
    unit("pF/ft", 1, 1e12 * kFoot, "F/m"), unit("nF/ft", 1, 1e9 * kFoot, "F/m"),
    unit("pF/in", 1, 1e12 * kInch, "F/m"), unit("nF/in", 1, 1e9 * kInch, "F/m"), prefixed("pF/mm", -9, "F/m"),
    prefixed("nF/mm", -6, "F/m"), prefixed("pF/m", -12, "F/m"), prefixed("nF/m", -9, "F/m"),
    unit("pH/ft", 1, 1e12 * kFoot, "H/m"), unit("nH/ft", 1, 1e9 * kFoot, "H/m"),
    unit("pH/in", 1, 1e12 * kInch, "H/m"), unit("nH/in", 1, 1e9 * kInch, "H/m"), prefixed("pH/mm", -9, "H/m"),
    prefixed("nH/mm", -6, "H/m"), prefixed("pH/m", -12, "H/m"), prefixed("nH/m", -9, "H/m"),
    unit("°C", 1, 1, "°C"), unit("dBW", 1, 1, "dBW"),
    prefixed("pC", -12, "C"), prefixed("nC", -9, "C"), prefixed("µC", -6, "C"), prefixed("mC", -3, "C"),
    prefixed("C", 0, "C"),
    prefixed("nJ", -9, "J"), prefixed("µJ", -6, "J"), prefixed("mJ", -3, "J"), prefixed("J", 0, "J"),
    prefixed("kJ", 3, "J"),
};

constexpr const Unit* find(std::string_view title) {
    for (const Unit& u : kUnits)
        if (u.title == title) return &u;
    return nullptr;
}
constexpr std::optional<double> factor(std::string_view title) {
    const Unit* u = find(title);
    return u ? std::optional<double>(u->factor) : std::nullopt;
}
// A value in the base unit in `u`, and back, through the exact numbers of
// its ratio: 4.7e-3 Ω in mΩ is 4.7e-3 * 1000, never 4.7e-3 / 1e-3.
constexpr double fromBase(double x, const Unit& u) { return u.per == 1 ? x / u.times : x * u.per / u.times; }
constexpr double toBase(double x, const Unit& u) { return u.per == 1 ? x * u.times : x * u.times / u.per; }

// The automatic prefix, the one rule by which every value shown with a unit
// picks it. Of `units` (of one base unit in the table, smallest first, the
// base among them or not) the largest in which the number reaches 1, the
// smallest below them all; from `limit` in the largest on, the base unit.
// Judged on the magnitude as it is, with no rounding before the comparison
// (999.9995 Ω is in ohms). Zero and values that are not finite take the base
// unit; so does, at digits >= 0, a value that would read as zero in the
// smallest unit, which is then `beyond` like a number of a million or more:
// written with a power of ten.
struct Shown {
    const Unit* unit;
    double value;  // in `unit`, with the sign of x
    bool beyond;
};
Shown shown(std::span<const std::string_view> titles, double x, int digits = -1, double limit = 1000);
// The same over units of the table (no titles looked up: for the results).
Shown shown(std::span<const Unit* const> units, double x, int digits = -1, double limit = 1000);

}  // namespace Units

// The quantity of a result: its unit list, automatic unit and text operation.
enum class Quantity {
    None, Resistance, Voltage, Current, Frequency, Time, Capacitance, Inductance, Length, Area, Power, Speed,
    SlewRate, CapacitancePerLength, InductancePerLength
};

namespace Quantities {

// The unit list of a result, "Auto" first where it has one.
std::span<const std::string_view> resultUnits(Quantity q);
// The unit values of a quantity come in where it is not the base unit
// ("pF/ft" for capacitance per length); empty for the others.
std::string_view inputUnit(Quantity q);
// The number text of a value in the base unit for a unit id; none for an
// id outside the list. Quantity::None formats the plain number.
std::optional<std::string> resultText(Quantity q, double value, int unitId);
// The automatic unit title for a value; empty for quantities without one.
std::string autoUnit(Quantity q, double value);
// The value scaled to that unit (unchanged without one). Callers scale by
// this, never by the factor of the title, which is translated for times.
double autoValue(Quantity q, double value);
// A value with its automatic unit, for texts and drawings: "4.7 kΩ",
// "1.0e28 Ω", "0.0 V"; "–" for no value, the plain number for quantities
// without an automatic unit. Fraction digits of the setting unless given;
// drawings that keep two write "4.70 kΩ" with (2, " ", 2).
std::string label(Quantity q, double value, int maxFractionDigits = -1, std::string_view separator = " ",
                  int minFractionDigits = 1);

}  // namespace Quantities
