// Texts of values and slider lists shared by the calculator screens.
#include "core/calculator/NumberLabels.h"

#include "core/calculator/CalculatorScreenParts.h"

using namespace calcscreen;


QStringList unitListFor(Quantity q) {
    QStringList out;
    for (std::string_view u : Quantities::resultUnits(q)) out << QString::fromUtf8(u.data(), qsizetype(u.size()));
    return out;
}

std::optional<QString> resultTextFor(Quantity q, double v, int id) {
    auto s = Quantities::resultText(q, v, id);
    if (!s) return std::nullopt;
    return fromStd(*s);
}

QString autoUnitFor(Quantity q, double v) { return fromStd(Quantities::autoUnit(q, v)); }

QStringList autoUnitsFor(Quantity q) {
    QStringList out;
    // A value at each power of a thousand, and the minute, hour and day of a time.
    std::vector<double> values{60, 3600, 86400};
    for (int e = -18; e <= 21; e += 3) values.push_back(std::pow(10.0, e));
    std::sort(values.begin(), values.end());
    for (double v : values) {
        const QString u = autoUnitFor(q, v);
        if (!u.isEmpty() && !out.contains(u)) out << u;
    }
    return out;
}

QString labelNumber(double v) { return fromStd(ResultConvert::numberText(v, false, 1e6, 2, 1, 2)); }

QString labelFor(Quantity q, double v, int maxDigits, int minDigits, const char* separator) {
    return fromStd(Quantities::label(q, v, maxDigits, separator, minDigits));
}

bool acceptsFieldChange(const QString& current, int start, int length, const QString& replacement,
                        bool resultFieldEditing, bool allowMinus) {
    if (resultFieldEditing) return false;
    if (replacement.isEmpty()) return true;
    QString after = current;
    after.replace(std::clamp(start, 0, int(after.size())), std::max(0, length), replacement);
    // Only number texts: digits with at most one ".", a leading "-" where the
    // field's keyboard has a minus key. Pasted text is held to the same rule.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    if (!number.match(after).hasMatch()) return false;
    return allowMinus || !after.startsWith(QLatin1Char('-'));
}

std::optional<std::vector<double>> valueListForSeries(const QString& series) {
    if (series == "0.1") {
        std::vector<double> steps;
        for (int i = 10; i < 100; ++i) steps.push_back(i / 10.0);
        return steps;
    }
    auto table = ESeriesTables::table(ESeriesTables::seriesIndex(series.toStdString()));
    if (table.empty()) return std::nullopt;
    return std::vector<double>(table.begin(), table.end());
}
