#include "tools/basics/stardelta/ValueTexts.h"

#include "core/values/Units.h"

#include <cmath>

#include "platform/store/Settings.h"

void ValueTextScreen::showResult(int t, const Checked& value) {
    if (value.hasValue() && std::isnan(value.value)) {
        setResultText(t, QString());
        return;
    }
    setResult(t, value);
}

std::optional<double> unitFactorOf(const QString& unit) {
    // The resistance and voltage units of these screens' keyboards.
    const Units::Unit* u = Units::find(unit.toStdString());
    if (!u || !(u->base == "Ω" || (u->base == "V" && u->factor <= 1e3))) return std::nullopt;
    return u->factor;
}

void ValueTextScreen::syncGenericFactor(int k, bool unitless) {
    ohm::ScreenSettings own = keys();
    if (unitless) {
        if (own.get(ohm::FieldKey::rF, k) != 1.0) own.set(ohm::FieldKey::rF, k, 1.0);
        return;
    }
    if (!own.has(ohm::FieldKey::dUnit, k)) return;
    const auto f = unitFactorOf(QString::fromStdString(own.get(ohm::FieldKey::dUnit, k)));
    if (f && own.get(ohm::FieldKey::rF, k) != *f) own.set(ohm::FieldKey::rF, k, *f);
}

std::string fixedTwoText(double value, Quantity quantity) {
    if (std::isnan(value)) return {};
    const Quantity q = quantity == Quantity::Voltage || quantity == Quantity::Current || quantity == Quantity::Power
                           ? quantity
                           : Quantity::Resistance;
    return Quantities::label(q, value, 2, " ", 2);
}

QString fixedTwo(double value, Quantity quantity) { return QString::fromStdString(fixedTwoText(value, quantity)); }
