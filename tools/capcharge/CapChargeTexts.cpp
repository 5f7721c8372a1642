#include "tools/capcharge/CapChargeTexts.h"

#include <cmath>

#include "core/keyboards/CalculatorScreen.h"

namespace CapChargeTexts {

QStringList voltageUnits() { return {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}; }
QStringList timeUnits() { return {" ", "ps", "ns", "µs", "ms", "s", "min", "hrs", " "}; }

FieldDecl component(KeyboardClass keyboard, LangText caption, int unitTag, int eTag) {
    FieldDecl f = FieldDecl::component(keyboard, std::move(caption), unitTag);
    f.unitTag = unitTag;
    f.eTag = eTag;
    return f;
}

QString titleWithUnit(const LangText& title, double scaled, const std::string& prefix, const char* unit) {
    if (!std::isfinite(scaled)) return title.text();
    return QStringLiteral("%1 (%2%3)").arg(title.text(), QString::fromStdString(prefix), QString::fromUtf8(unit));
}

}  // namespace CapChargeTexts
