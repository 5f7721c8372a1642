#include "core/keyboards/UnitListKeyboard.h"

#include "core/keyboards/KeyboardKey.h"
#include "platform/ui/TextField.h"

namespace {

const QString kBlank = QStringLiteral(" ");

struct Unit {
    const char* title;
    double factor;
    const char* base;
};

// Titles of the unsigned keyboard; any other title: factor 1, no base unit.
const Unit kMainUnits[] = {
    {"pA", 1e-12, "A"}, {"nA", 1e-9, "A"}, {"µA", 1e-6, "A"}, {"mA", 0.001, "A"}, {"A", 1, "A"},
    {"ps", 1e-12, "s"}, {"ns", 1e-9, "s"}, {"µs", 1e-6, "s"}, {"ms", 0.001, "s"}, {"s", 1, "s"},
    {"min", 60, "s"}, {"hrs", 3600, "s"},
    {"µm", 1e-6, "m"}, {"mm", 0.001, "m"}, {"cm", 0.01, "m"}, {"m", 1, "m"}, {"mil", 0.0254 / 1000, "m"},
    {"inch", 0.0254, "m"}, {"foot", 0.3048, "m"}, {"oz", 3.4798e-5, "m"},  // copper of one ounce per square foot
    {"µW", 1e-6, "W"}, {"mW", 0.001, "W"}, {"W", 1, "W"}, {"kW", 1000, "W"}, {"MW", 1e6, "W"},
    {"mΩ", 0.001, "Ω"}, {"Ω", 1, "Ω"}, {"kΩ", 1000, "Ω"}, {"MΩ", 1e6, "Ω"}, {"GΩ", 1e9, "Ω"},
    {"pF", 1e-12, "F"}, {"nF", 1e-9, "F"}, {"µF", 1e-6, "F"}, {"mF", 0.001, "F"},
    {"mHz", 0.001, "Hz"}, {"Hz", 1, "Hz"}, {"kHz", 1000, "Hz"}, {"MHz", 1e6, "Hz"}, {"GHz", 1e9, "Hz"},
    {"µV", 1e-6, "V"}, {"mV", 0.001, "V"}, {"V", 1, "V"}, {"kV", 1000, "V"},
    {"mm2", 1e-6, "m2"}, {"cm2", 1e-4, "m2"}, {"mil2", 6.4516e-10, "m2"}, {"inch2", 6.4516e-4, "m2"},
    {"m/s", 1, "m/s"}, {"km/h", 0.277778, "m/s"}, {"mph", 0.44704, "m/s"}, {"ft/s", 0.3048, "m/s"},
    {"knot", 0.514444, "m/s"},
    {"°C", 1, "°C"},
};

// Titles of the signed keyboard ("dBm" is handled apart).
const Unit kMinusUnits[] = {
    {"µV", 1e-6, "V"}, {"mV", 0.001, "V"}, {"V", 1, "V"}, {"kV", 1000, "V"},
    {"pA", 1e-12, "A"}, {"nA", 1e-9, "A"}, {"µA", 1e-6, "A"}, {"mA", 0.001, "A"}, {"A", 1, "A"},
    {"dBW", 1, "dBW"}, {"°C", 1, "°C"},
};

template <size_t N>
const Unit* lookUp(const Unit (&table)[N], const QString& title) {
    for (const Unit& u : table)
        if (title == QString::fromUtf8(u.title)) return &u;
    return nullptr;
}

}  // namespace

UnitListKeyboard::UnitListKeyboard(int characterKeys, bool signedValues, QWidget* parent)
    : KeyboardBase(Frame{characterKeys, true, false, false}, parent), signed_(signedValues) {
    loadCharactersWithArray({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "-", " "});
    loadUnitsWithArray({});
}

double UnitListKeyboard::unitFactor(const QString& title) {
    // Both tables agree on the titles they share.
    if (const Unit* u = lookUp(kMainUnits, title)) return u->factor;
    if (const Unit* u = lookUp(kMinusUnits, title)) return u->factor;
    return 1;
}

void UnitListKeyboard::loadUnitsWithArray(const QStringList& titles) {
    for (int i = 0; i < shiftButtons().size(); ++i) {
        KeyboardKey* key = shiftButtons()[i];
        const QString title = titleAt(titles, i);
        key->setText(title);
        key->setTitleFont(false, isPad() ? 18 : 12);
        key->setVisible(title != kBlank);
    }
}

void UnitListKeyboard::markKey(int index, bool on) {
    KeyboardKey* key = shiftButtons()[index];
    key->setTitleFont(on, isPad() ? 18 : 12);
    key->setMarked(on);
    if (on) key->setCornerRadius(4);
}

void UnitListKeyboard::setUnits(const QStringList& units, const QString& savedUnit) {
    unitArray = units;
    loadUnitsWithArray(units);
    // Clear every earlier mark first, so only the saved unit's key looks selected.
    for (int i = 0; i < shiftButtons().size(); ++i) shiftButtons()[i]->setMarked(false);
    for (int i = 0; i < shiftButtons().size(); ++i) {
        if (titleAt(units, i) != savedUnit) continue;
        markKey(i, true);
        selUnit = i;
    }
}

void UnitListKeyboard::doButtonMarking() {
    const QString chosen = titleAt(unitArray, selUnit);
    for (int i = 0; i < shiftButtons().size(); ++i) markKey(i, titleAt(unitArray, i) == chosen);
}

void UnitListKeyboard::calculateReturnValues(const QString& displayedUnit) {
    doButtonMarking();
    const QString title = titleAt(unitArray, selUnit);
    const double value = fieldValue();
    double factor = 1;
    QString base;
    double real;
    if (signed_ && title == QLatin1String("dBm")) {
        real = value - 30;  // the level in dBW
    } else {
        const Unit* u = signed_ ? lookUp(kMinusUnits, title) : lookUp(kMainUnits, title);
        if (u) {
            factor = u->factor;
            base = QString::fromUtf8(u->base);
        }
        real = factor * value;
    }
    reportValue(value, displayedUnit, real, base, factor);
}

void UnitListKeyboard::topLinePressed(int tag, const QString& title) {
    selUnit = tag;
    if (title != kBlank) calculateReturnValues(title);
}

void UnitListKeyboard::runReportSequence() { calculateReturnValues(titleAt(unitArray, selUnit)); }

void UnitListKeyboard::applyTextRules() {
    KeyboardBase::applyTextRules();
    ohm::TextField* field = textView();
    if (!signed_ || !field) return;
    // The sign always stands in front: one "-" ahead of the digits, none kept
    // elsewhere, so a "-" typed anywhere never drops digits.
    const QString text = field->text();
    if (!text.contains(QLatin1Char('-'))) return;
    const QString sign = QLatin1Char('-') + QString(text).remove(QLatin1Char('-'));
    if (sign != text) field->setText(sign);
}
