// The template's keyboards: one row per keyboard class, with its pages and how
// it is made and joined to the screen.
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"

#include <iterator>

using namespace calcscreen;

namespace {

using Bridge = CalculatorScreen::Bridge;

template <class Keyboard, class Delegate>
KeyboardBase* make(QWidget* parent, Bridge* bridge) {
    auto* k = new Keyboard(parent);
    k->setDelegate(static_cast<Delegate*>(bridge));
    return k;
}

struct KeyboardRow {
    KeyboardClass keyboard;
    KeyboardPages pages;  // unit, E series, tolerance; empty: none
    KeyboardBase* (*make)(QWidget*, Bridge*);
};

const KeyboardRow kKeyboards[] = {
    {KeyboardClass::Main, {}, make<MainKeyboard, MainKeyboardDelegate>},
    {KeyboardClass::MainMinus, {}, make<MainKeyboardMinus, MainKeyboardMinusDelegate>},
    {KeyboardClass::Resistor, {"Ω", "ΩE", ""}, make<ResistorKeyboard, ResistorKeyboardDelegate>},
    {KeyboardClass::ResistorWithTolerance, {"Ω", "ΩE", "ΩT"},
     make<ResistorKeyboardWithTolerance, ResistorKeyboardWithToleranceDelegate>},
    {KeyboardClass::Capacitor, {"F", "FE", ""}, make<CapacitorKeyboard, CapacitorKeyboardDelegate>},
    {KeyboardClass::CapacitorWithTolerance, {"F", "FE", "FT"},
     make<CapacitorKeyboardWithTolerance, CapacitorKeyboardWithToleranceDelegate>},
    {KeyboardClass::Inductor, {"H", "HE", ""}, make<InductorKeyboard, InductorKeyboardDelegate>},
    {KeyboardClass::InductorWithTolerance, {"H", "HE", "HT"},
     make<InductorKeyboardWithTolerance, InductorKeyboardWithToleranceDelegate>},
    {KeyboardClass::Voltage, {"V", "VE", ""}, make<VoltageKeyboard, VoltageKeyboardDelegate>},
    {KeyboardClass::VoltageWithTolerance, {"V", "", "VT"},
     make<VoltageKeyboardWithTolerance, VoltageKeyboardWithToleranceDelegate>},
    {KeyboardClass::Frequency, {"Hz", "HzE", ""}, make<FrequencyKeyboard, FrequencyKeyboardDelegate>},
    {KeyboardClass::Time, {"Sec", "SecE", ""}, make<TimeKeyboard, TimeKeyboardDelegate>},
    {KeyboardClass::HexOctDecBin, {}, make<HexOctDecBinKeyboard, HexOctDecBinKeyboardDelegate>},
    {KeyboardClass::RLCCode, {}, make<RLCCodeKeyboard, RLCCodeKeyboardDelegate>},
};

const KeyboardRow* rowOf(KeyboardClass k) {
    for (const KeyboardRow& r : kKeyboards)
        if (r.keyboard == k) return &r;
    return nullptr;
}

}  // namespace

KeyboardPages pagesOf(KeyboardClass k) {
    const KeyboardRow* r = rowOf(k);
    return r ? r->pages : KeyboardPages{};
}

void CalculatorScreen::createKeyboards() {
    // Each is made when first asked for (its units, a unit popover) or, with
    // our keyboards, when its field's editing begins: not with every opening.
    if (!ohm::AppState::macMode())
        for (size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i]->text) fields_[i]->text->setInputViewMaker([this, k = int(i) + 1] { customKeyboard(k); });
    preselectKeyboards();
}

KeyboardBase* CalculatorScreen::makeKeyboard(Field& f) {
    KeyboardBase* kb = rowOf(f.decl.keyboard)->make(this, bridge_.get());
    kb->hide();
    // A key and the reports it sends are one report of the screen.
    connect(kb, &KeyboardBase::keyBegan, this, [this] {
        beginReport();
        keyboardKey_ = true;
    });
    connect(kb, &KeyboardBase::keyEnded, this, [this] {
        keyboardKey_ = false;
        endReport();
    });
    f.keyboard = kb;
    if (!ohm::AppState::macMode()) kb->setTextView(f.text);
    return kb;
}

QWidget* CalculatorScreen::madeKeyboard(int k) const {
    return k >= 1 && k <= int(fields_.size()) ? fields_[size_t(k - 1)]->keyboard : nullptr;
}

QWidget* CalculatorScreen::customKeyboard(int k) {
    if (k < 1 || k > int(fields_.size())) return nullptr;
    Field& f = *fields_[size_t(k - 1)];
    if (f.keyboard) return f.keyboard;
    makeKeyboard(f);
    // Made late, it takes the stored units as one made with the screen did;
    // the page its presetting stores stays the one the store names now.
    const bool hadPage = ohm::settings().has(ohm::Key::KeyBoardType);
    const std::string page = ohm::settings().get(ohm::Key::KeyBoardType);
    preselectKeyboard(k);
    if (hadPage) ohm::settings().set(ohm::Key::KeyBoardType, page);
    return f.keyboard;
}

void CalculatorScreen::preselectKeyboards() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i]->keyboard) {
            preselectKeyboard(int(i) + 1);
        } else if (const KeyboardPages p = pagesOf(fields_[i]->decl.keyboard); !p.unit.empty()) {
            // Presetting a component keyboard stores its unit page last.
            ohm::settings().set(ohm::Key::KeyBoardType, p.unit);
        }
    }
}

void CalculatorScreen::preselectKeyboard(int k) {
    auto& f = *fields_[size_t(k - 1)];
    if (auto* c = qobject_cast<ComponentKeyboard*>(f.keyboard)) {
        c->setKeyboardWithUnit(fieldText(ohm::FieldKey::dUnit, k), fieldText(ohm::FieldKey::EVal1, k),
                               fieldText(ohm::FieldKey::EVal2, k), fieldText(ohm::FieldKey::TVal, k));
    } else if (auto* g = qobject_cast<UnitListKeyboard*>(f.keyboard)) {
        g->setUnits(f.decl.units, fieldText(ohm::FieldKey::dUnit, k));
    }
}
