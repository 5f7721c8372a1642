#include "tools/basics/stardelta/ValueTexts.h"

#include "core/values/Units.h"

#include <cmath>

#include "platform/store/SettingsStore.h"

void ValueTextScreen::showResult(int t, double value) {
    if (std::isnan(value)) {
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
    auto& store = ohm::SettingsStore::standard();
    const std::string rF = key(TF::rF, k).toStdString();
    if (unitless) {
        if (store.doubleForKey(rF) != 1.0) store.setDouble(1.0, rF);
        return;
    }
    const auto dUnit = store.stringForKey(key(TF::dUnit, k).toStdString());
    if (!dUnit) return;
    if (const auto f = unitFactorOf(QString::fromStdString(*dUnit)); f && store.doubleForKey(rF) != *f)
        store.setDouble(*f, rF);
}

QString fixedTwo(double value, Quantity quantity) {
    if (std::isnan(value)) return {};
    const Quantity q = quantity == Quantity::Voltage || quantity == Quantity::Current || quantity == Quantity::Power
                           ? quantity
                           : Quantity::Resistance;
    return labelFor(q, value, 2, 2);
}
