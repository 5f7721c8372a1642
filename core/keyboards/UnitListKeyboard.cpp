#include "core/keyboards/UnitListKeyboard.h"

#include "core/keyboards/KeyboardKey.h"
#include "core/values/Units.h"
#include "platform/ui/TextField.h"

namespace {

// A title's factor and base unit come from the one unit table; any other
// title: factor 1, no base unit.
const Units::Unit* lookUp(const QString& title) {
    const QByteArray t = title.toUtf8();
    return Units::find(std::string_view(t.constData(), size_t(t.size())));
}

}  // namespace

UnitListKeyboard::UnitListKeyboard(int characterKeys, bool signedValues, QWidget* parent)
    : KeyboardBase(Frame{characterKeys, true, false, false}, parent), signed_(signedValues) {
    loadCharactersWithArray({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "-", " "});
    loadUnitsWithArray({});
}

double UnitListKeyboard::unitFactor(const QString& title) {
    const Units::Unit* u = lookUp(title);
    return u ? u->factor : 1;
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
        if (const Units::Unit* u = lookUp(title)) {
            factor = u->factor;
            base = QString::fromUtf8(u->base.data(), qsizetype(u->base.size()));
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
