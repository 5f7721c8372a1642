#include "tools/capcharge/CapChargeTexts.h"

#include <cmath>

#include <QLabel>

#include "core/calculator/CalculatorScreen.h"
#include "core/values/Units.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"

namespace CapChargeTexts {

QStringList voltageUnits() { return {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}; }
QStringList timeUnits() { return {" ", "ps", "ns", "µs", "ms", "s", "min", "hrs", " "}; }

FieldDecl component(KeyboardClass keyboard, LangText caption, int unitTag, int eTag) {
    FieldDecl f = FieldDecl::component(keyboard, std::move(caption), unitTag);
    f.unitTag = unitTag;
    f.eTag = eTag;
    return f;
}

QString voltageLetter() { return QString::fromStdString(ohm::voltageLetter()); }

std::string voltageSymbol(const char* index) { return ohm::voltageSymbol(index); }

QString timeText(double seconds) {
    if (!std::isfinite(seconds)) return resultTextFor(Quantity::None, seconds, 0).value_or(QString());
    return labelFor(Quantity::Time, seconds, 2, 2);
}

// The result formatter's form with a blank before the unit ("1.2 Tage",
// "1.0e16 s" past the units), without trailing zeros.
QString axisNumber(Quantity q, double v, int digits, const char* zero) {
    if (v == 0 || !std::isfinite(v)) return QString::fromUtf8(zero);
    return labelFor(q, v, digits, 0);
}

QLabel* warningLabel(const char* objectName) {
    auto* l = new ohm::WrapLabel;  // keeps its sizes, as the notes beside it
    l->setObjectName(objectName);
    l->setStyleSheet("color: red;");
    l->setVisible(false);
    return l;
}

void storeExamplePositions(const CalculatorScreen& screen, std::initializer_list<std::pair<int, double>> points) {
    const auto list = valueListForSeries(QString::fromStdString(ohm::settings().get(ohm::Key::PreferredESeries)));
    if (!list || list->empty()) return;
    for (const auto& [k, m] : points) {
        size_t best = 0;
        for (size_t i = 1; i < list->size(); ++i)
            if (std::fabs((*list)[i] - m) < std::fabs((*list)[best] - m)) best = i;
        screen.keys().set(ohm::SliderKey::SndVal, k, int(best));
    }
}

QString titleWithUnit(const LangText& title, double scaled, const std::string& prefix, const char* unit) {
    if (!std::isfinite(scaled)) return title.text();
    return QStringLiteral("%1 (%2%3)").arg(title.text(), QString::fromStdString(prefix), QString::fromUtf8(unit));
}

}  // namespace CapChargeTexts
