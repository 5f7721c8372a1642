#include "tools/basics/dividers/DividerScreen.h"

#include <cmath>

#include "core/values/ValueConvert.h"

void DividerScreen::showValue(int t, double v) {
    if (std::isnan(v)) setResultText(t, QString());
    else setResult(t, v);
}

namespace {
QString label(double v, double scaled, const std::string& unit) {
    if (std::isnan(v)) return QString();
    if (std::isinf(v)) return QStringLiteral("∞");
    return QString::asprintf("%.2f ", scaled) + QString::fromStdString(unit);
}
}  // namespace

QString DividerScreen::voltageLabel(double v) {
    return label(v, ValueConvert::convertVoltageValue(v), ValueConvert::convertVoltageUnit(v));
}

QString DividerScreen::currentLabel(double i) {
    return label(i, ValueConvert::convertCurrentValue(i), ValueConvert::convertCurrentUnit(i));
}

QString DividerScreen::resistanceLabel(double r) {
    return label(r, ValueConvert::convertResistorValue(r), ValueConvert::convertResistorUnit(r));
}
