#include "core/values/ResultConvert.h"

#include <algorithm>
#include <cmath>

#include "core/values/Units.h"
#include "core/values/ValueConvert.h"
#include "platform/foundation/ValuesContext.h"
#include "platform/foundation/NumberText.h"

namespace {

// A unit the user chose keeps the fraction digits, but a value too small
// for them is written with a power of ten rather than as a zero.
std::optional<std::string> text(std::optional<double> scaled) {
    if (!scaled) return std::nullopt;
    return ResultConvert::numberText(*scaled, false, 1e15, -1, 1);
}

std::optional<std::string> autoText(Quantity q, double x) {
    const ValueConvert::Scaled s = ValueConvert::scaled(q, x);
    // Units without a smaller one (Hz, m/s) never read "0.0" for a value.
    return ResultConvert::numberText(s.value, s.beyond, 1e15, -1, ResultConvert::autoSignificant(q));
}

}  // namespace

std::optional<std::string> ResultConvert::forValue(Quantity q, double x, int id) {
    const auto units = Quantities::resultUnits(q);
    if (id < 0 || id >= int(units.size())) return std::nullopt;
    if (units[size_t(id)] == "Auto") return autoText(q, x);
    const Units::Unit* to = Units::find(units[size_t(id)]);
    if (!to) return std::nullopt;
    // Values come in the quantity's input unit, its base unit but for the
    // per-length quantities.
    const std::string_view in = Quantities::inputUnit(q);
    const Units::Unit* from = in.empty() ? nullptr : Units::find(in);
    if (from == to) return text(x);
    return text(Units::fromBase(from ? Units::toBase(x, *from) : x, *to));
}

// Square millimetres reach down to 0.01 mm² (wire sections): there the
// automatic unit keeps three digits, where the other units' numbers start at 1.
int ResultConvert::autoSignificant(Quantity q) { return q == Quantity::Area ? 3 : 1; }

// The fraction digits are read at every call so that a change of the
// setting applies to the next result. A power of ten where the digits would
// run long or keep fewer significant digits than asked.
std::string ResultConvert::numberText(double v, bool exponent, double exponentFrom, int maxFractionDigits,
                                      int significant, int minFractionDigits) {
    ohm::NumberText::Format f;
    f.minIntegerDigits = 1;
    f.maxFractionDigits = maxFractionDigits >= 0 ? std::max(1, maxFractionDigits) : ohm::ValuesContext::decimalPoints();
    f.minFractionDigits = std::clamp(minFractionDigits, 0, f.maxFractionDigits);
    const double a = std::fabs(v);
    if (exponent || a >= exponentFrom) return ohm::NumberText::withExponent(v, f);
    if (significant > 0 && a > 0 && std::isfinite(a) && a < std::pow(10.0, significant - 1 - f.maxFractionDigits)) {
        // Too few significant digits at the fraction digits: two more digits
        // where they are enough ("0.0501"), else a power of ten ("2.51e-3").
        const int digits = significant - 1 - int(std::floor(std::log10(a)));
        f.maxFractionDigits = std::max(f.maxFractionDigits, significant - 1);
        if (significant > 1 && digits <= f.maxFractionDigits + 2) {
            f.maxFractionDigits = digits;
            return ohm::NumberText::format(v, f);
        }
        return ohm::NumberText::withExponent(v, f);
    }
    return ohm::NumberText::format(v, f);
}

double ResultConvert::fromUnitString(const std::string& unit, double value) {
    const Units::Unit* u = Units::find(unit);
    return u && u->base == "V" && u->factor >= 1e-6 && u->factor <= 1e3 ? Units::toBase(value, *u) : 0.0;
}
