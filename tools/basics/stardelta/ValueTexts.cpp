#include "tools/basics/stardelta/ValueTexts.h"

#include <cmath>

#include "core/values/ValueConvert.h"

void ValueTextScreen::showResult(int t, double value) {
    if (std::isnan(value)) {
        setResultText(t, QString());
        return;
    }
    setResult(t, value);
}

QString fixedTwo(double value, Quantity quantity) {
    if (std::isnan(value)) return {};
    double scaled = value;
    std::string unit;
    switch (quantity) {
        case Quantity::Voltage:
            scaled = ValueConvert::convertVoltageValue(value);
            unit = ValueConvert::convertVoltageUnit(value);
            break;
        case Quantity::Current:
            scaled = ValueConvert::convertCurrentValue(value);
            unit = ValueConvert::convertCurrentUnit(value);
            break;
        case Quantity::Power:
            scaled = ValueConvert::convertPowerValue(value);
            unit = ValueConvert::convertPowerUnit(value);
            break;
        default:
            scaled = ValueConvert::convertResistorValue(value);
            unit = ValueConvert::convertResistorUnit(value);
            break;
    }
    const QString u = QString::fromStdString(unit);
    if (std::isinf(scaled)) return (scaled > 0 ? QStringLiteral("∞ ") : QStringLiteral("-∞ ")) + u;
    // A value that rounds to zero shows no sign.
    QString number = QString::asprintf("%.2f", scaled);
    if (number == "-0.00") number = "0.00";
    return number + ' ' + u;
}
