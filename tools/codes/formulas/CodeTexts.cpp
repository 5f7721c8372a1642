#include "tools/codes/formulas/CodeTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/values/Units.h"

namespace codes {

namespace {

// The units of the field keyboards, smallest first (from the unit table).
constexpr std::string_view kResistorUnits[] = {"mΩ", "Ω", "kΩ", "MΩ", "GΩ"};
constexpr std::string_view kCapacitorUnits[] = {"pF", "nF", "µF", "mF", "F"};
constexpr std::string_view kInductorUnits[] = {"pH", "nH", "µH", "mH", "H"};

// x to 12 significant digits. to_chars writes what printf's "%.11e" writes
// and from_chars reads it as strtod does, without printf's and strtod's
// locale machinery (a key of a colour-code screen shows its value a dozen times).
double round12(double x) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 11);
    double rounded = x;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

// "a Ω = b kΩ" for each unit and the next. Each number is written once (the
// middle units stand in two lines); a line is held to 159 bytes, as it always was.
struct Shown {
    double number;
    const char* unit;
};
template <size_t N>
std::vector<std::string> lines(const Shown (&units)[N], int digits) {
    std::string numbers[N];
    for (size_t i = 0; i < N; ++i) numbers[i] = conversionNumber(units[i].number, digits);
    std::vector<std::string> out;
    out.reserve(N - 1);
    for (size_t i = 0; i + 1 < N; ++i) {
        std::string l = numbers[i] + ' ' + units[i].unit + " = " + numbers[i + 1] + ' ' + units[i + 1].unit;
        if (l.size() > 159) l.resize(159);
        out.push_back(std::move(l));
    }
    return out;
}

}  // namespace

double twoDigitValue(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    // Judged on 12 significant digits, so 4.7 kΩ read as 4699.999... stays 4.7 kΩ.
    const int e = int(std::floor(std::log10(std::fabs(value)))) - 1;
    const double scaled = e < 0 ? value * std::pow(10.0, -e) : value / std::pow(10.0, e);
    const double digits = std::round(std::round(scaled * 1e10) / 1e10);
    // Divided by a power of ten below one, so that 47 · 10⁻¹⁰ reads 4.7e-9 exactly.
    return e < 0 ? digits / std::pow(10.0, -e) : digits * std::pow(10.0, e);
}

std::string conversionNumber(double x, int maxFractionDigits) {
    if (!std::isfinite(x) || x == 0) return "0";
    // as many decimals as 12 significant digits need, at most the maximum
    const int magnitude = int(std::floor(std::log10(std::fabs(x))));
    const int decimals = std::clamp(11 - magnitude, 0, maxFractionDigits);
    char buffer[400];  // room for every double's integer digits and the decimals
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, round12(x), std::chars_format::fixed, decimals);
    std::string s(buffer, written.ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::vector<std::string> conversionLines(Component kind, double v) {
    const auto in = [v](const char* title) { return Shown{Units::fromBase(v, *Units::find(title)), title}; };
    switch (kind) {
    case Component::Resistor: return lines({in("Ω"), in("kΩ"), in("MΩ")}, 10);
    case Component::Capacitor: return lines({in("pF"), in("nF"), in("µF"), in("mF")}, 16);
    case Component::Inductor: return lines({in("µH"), in("mH"), in("H")}, 16);
    }
    return {};
}

std::optional<FieldEntry> fieldEntryFor(Component kind, double value) {
    const std::string_view* begin = kResistorUnits;
    if (kind == Component::Capacitor) begin = kCapacitorUnits;
    if (kind == Component::Inductor) begin = kInductorUnits;
    if (!std::isfinite(value)) return std::nullopt;
    value = round12(value);  // 999.99999999999 Ω is shown as 1 kΩ
    const Units::Shown s = Units::shown(std::span(begin, 5), value);
    // A unit of the keyboard shows it as 1 to below 1000, or it is not applied.
    if (!(s.value >= 1 && s.value < 1000)) return std::nullopt;
    FieldEntry e;
    e.text = conversionNumber(s.value, 10);
    e.unit = std::string(s.unit->title);
    e.unitFactor = s.unit->factor;
    // the decade is judged on the text, so 9.9999999999999 shown as 10 is "10-100"
    const double n = std::strtod(e.text.c_str(), nullptr);
    e.decade = n < 10 ? "1-10" : n < 100 ? "10-100" : "100-1000";
    e.decadeFactor = n < 10 ? 1 : n < 100 ? 10 : 100;
    return e;
}

std::optional<std::string> toleranceText(double fraction) {
    static const struct {
        double fraction;
        const char* text;
    } kTexts[] = {{0.0005, "0.05%"}, {0.001, "0.1%"}, {0.0025, "0.25%"}, {0.005, "0.5%"}, {0.01, "1%"},
                  {0.02, "2%"},      {0.05, "5%"},    {0.1, "10%"},     {0.2, "20%"}};
    for (const auto& t : kTexts)
        if (std::fabs(fraction - t.fraction) <= 1e-6 * t.fraction) return std::string(t.text);
    return std::nullopt;
}

}  // namespace codes
