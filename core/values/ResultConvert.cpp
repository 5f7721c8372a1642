#include "core/values/ResultConvert.h"

#include <algorithm>
#include <cmath>

#include "core/values/Units.h"
#include "core/values/ValueConvert.h"
#include "core/values/ValuesContext.h"
#include "platform/foundation/NumberText.h"

namespace {

std::optional<std::string> text(std::optional<double> scaled) {
    if (!scaled) return std::nullopt;
    return ResultConvert::numberText(*scaled);
}

std::optional<std::string> autoText(Quantity q, double x) {
    const ValueConvert::Scaled s = ValueConvert::scaled(q, x);
    // Units without a smaller one (Hz, m/s) never read "0.0" for a value.
    return ResultConvert::numberText(s.value, s.beyond, 1e15, -1, 1);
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
    const bool tiny = significant > 0 && a > 0 && a < std::pow(10.0, significant - 1 - f.maxFractionDigits);
    if (exponent || a >= exponentFrom || tiny)
        return ohm::NumberText::withExponent(v, f);
    return ohm::NumberText::format(v, f);
}

double ResultConvert::fromUnitString(const std::string& unit, double value) {
    const Units::Unit* u = Units::find(unit);
    return u && u->base == "V" && u->factor >= 1e-6 && u->factor <= 1e3 ? Units::toBase(value, *u) : 0.0;
}
