#include "core/keyboards/HexOctDecBinKeyboard.h"
#include "core/keyboards/KeyboardKey.h"
#include "core/keyboards/RLCCodeKeyboard.h"

ModeKeyboard::ModeKeyboard(const QStringList& titles, Modes modes, QWidget* parent)
    : KeyboardBase(Frame{18, false, false, true}, parent), titles_(titles), modes_(std::move(modes)) {
    reloadTitles();
}

void ModeKeyboard::characterTitlesLoaded() {
    const QString page = storedPageName();
    for (const auto& [name, enabled] : modes_) {
        if (name != page) continue;
        for (KeyboardKey* key : characterKeys()) {
            const bool on = key->text().size() == 1 && enabled.contains(key->text());
            key->setEnabled(on);
            key->setAlpha(on ? 1 : 0.5);
        }
    }
}

// Unlike the unit keyboards it neither switches pages nor answers the button call.
void ModeKeyboard::keyboardDidShow() { reloadTitles(); }

void ModeKeyboard::topLinePressed(int tag, const QString& title) {
    selUnit = tag;
    if (title != QLatin1String(" ")) runReportSequence();
}

void ModeKeyboard::doButtonMarking() {
    for (KeyboardKey* key : shiftButtons()) {
        key->setTitleFont(false, topLineSize());
        key->setMarked(false);
    }
}

HexOctDecBinKeyboard::HexOctDecBinKeyboard(QWidget* parent)
    : ModeKeyboard({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "A", "B", "C", "D", "E", "F", " "},
                   {{"BIN", "01"}, {"OCT", "01234567"}, {"DEC", "0123456789"}, {"HEX", "0123456789ABCDEF "}},
                   parent) {}

void HexOctDecBinKeyboard::calculateReturnValues() {
    doButtonMarking();
    const double value = fieldValue();
    if (delegate_) delegate_->mainKeyboardDisplayedValue(value, QString(), value, QString(""));
}

RLCCodeKeyboard::RLCCodeKeyboard(QWidget* parent)
    : ModeKeyboard({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "D", "F", "G", "J", "K", "M", "R"},
                   {{"RLC-R", "0123456789R"}, {"RLC-C", "0123456789DFGJKM"}}, parent) {}
