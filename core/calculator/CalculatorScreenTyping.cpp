// The template's input: editing events, numbers typed on the system keyboard,
// the docked keyboard's room and the unit buttons.
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"

using namespace calcscreen;

// ---- Input events -----------------------------------------------------------

void CalculatorScreen::textFieldDidBeginEditing(int k) {
    const auto& d = fields_[size_t(k - 1)]->decl;
    if (isGeneric(k) || d.unitTag == 0) return;
    if (unitBtn_ != d.unitTag && unitBtn_ != d.eTag && unitBtn_ != d.tTag) unitBtn_ = d.unitTag;
    ohm::settings().set(ohm::Key::KeyBoardType, pageOfTag(unitBtn_).toStdString());
}

void CalculatorScreen::textFieldDidEndEditing(int k) {
    if (readsNotation(k)) {
        Report report(this);
        readTypedField(k, true);
        report.calculate();
    }
    if (!editingField()) avoidKeyboard(nullptr);
}

// ---- Typed numbers (Mac mode) ---------------------------------------------

bool CalculatorScreen::readsNotation(int k) const {
    if (!ohm::AppState::macMode() || k < 1 || k > int(fields_.size())) return false;
    const KeyboardClass c = fields_[size_t(k - 1)]->decl.keyboard;
    return c != KeyboardClass::HexOctDecBin && c != KeyboardClass::RLCCode;
}

void CalculatorScreen::setUpNotation(int k) {
    auto& f = *fields_[size_t(k - 1)];
    std::vector<double> factors;
    if (isGeneric(k)) {
        for (const QString& u : f.decl.units)
            if (!u.trimmed().isEmpty()) {
                f.titles.push_back(u.toStdString());
                factors.push_back(Units::factor(f.titles.back()).value_or(1));
            }
        f.negative = f.decl.keyboard == KeyboardClass::MainMinus;
    } else if (const UnitChoices::Page* p = UnitChoices::page(f.decl.unitPage); p && p->kind == UnitChoices::Kind::Units) {
        for (const UnitChoices::Choice& c : p->choices) {
            f.titles.emplace_back(c.title);
            factors.push_back(c.value);
        }
    }
    f.negative = f.negative || f.decl.minus;
    for (size_t i = 0; i < f.titles.size(); ++i) {
        const std::string& t = f.titles[i];
        f.options.push_back({t, factors[i]});
        const Units::Unit* u = Units::find(t);
        if (u && f.base.empty()) f.base = std::string(u->base);
        // Degrees and levels take no SI prefix: "20m" is no temperature.
        if ((u && (u->base == "°C" || u->base == "dBW")) || t.rfind("dB", 0) == 0 || t == "%") f.prefixes = false;
    }
}

CalculatorScreen::OwnReading CalculatorScreen::readOwnNotation(int, const QString&) const { return {}; }

bool CalculatorScreen::acceptsTyped(int k, const QString& text) const {
    if (text.trimmed().isEmpty()) return true;
    const OwnReading own = readOwnNotation(k, text);
    if (own.own) return own.takes;
    return fields_[size_t(k - 1)]->read(text).has_value();
}

void CalculatorScreen::markUnreadable(int k, bool on) {
    auto& f = *fields_[size_t(k - 1)];
    if (!on && !f.unreadable) return;
    if (f.unreadable != on) CustomView::setUnreadableFieldMode(f.text, on);
    f.unreadable = on;
    if (!on) {
        f.hint->hide();
        return;
    }
    QString caption = f.decl.caption.text();
    caption.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    caption = caption.trimmed();
    if (caption.isEmpty()) caption = Lang::text("This field", "Dieses Feld");
    const QString unit = f.unit ? f.unit->text().trimmed() : QString();
    const QString text = f.text->text();
    const OwnReading own = readOwnNotation(k, QString());
    QString hint;
    if (const QString why = refusalOf(k, text); !why.isEmpty()) {
        hint = own.own ? why : QStringLiteral("%1: %2").arg(caption, why);
    } else if (own.own) {
        hint = own.text;  // the screen's own words for its notation
    } else {
        const QString examples = f.prefixes ? Lang::text("4.7, 4k7, 1e3", "4,7, 4k7, 1e3") : Lang::text("4.7, 1e3", "4,7, 1e3");
        hint = unit.isEmpty() || f.options.empty()
                   ? Lang::text("%1 takes a number such as %2", "%1 nimmt eine Zahl wie %2").arg(caption, examples)
                   : Lang::text("%1 takes a number such as %2 or 4.7 %3", "%1 nimmt eine Zahl wie %2 oder 4,7 %3")
                         .arg(caption, examples, unit);
        hint += f.negative ? QStringLiteral(".") : Lang::text(", not below zero.", ", nicht unter null.");
    }
    f.hint->setText(hint);
    f.hint->show();
}

namespace {

// A value a double holds only in part is refused: its quotients are
// infinite ("∞e-324" from a stored 5e-324).
using EngineeringInput::subnormal;

QString rangeText(EngineeringInput::Refusal why) {
    switch (why) {
    case EngineeringInput::Refusal::TooLarge:
        return Lang::text("the number is larger than the largest this program can hold (about 1.8e308 in the base unit).",
                          "Die Zahl ist größer als die größte, die dieses Programm darstellen kann (etwa 1,8e308 in der "
                          "Grundeinheit).");
    case EngineeringInput::Refusal::TooSmall:
        return Lang::text("the number is nearer zero than the smallest this program can hold (about 2.2e-308 in the "
                          "base unit).",
                          "Die Zahl liegt näher an null als die kleinste, die dieses Programm darstellen kann (etwa "
                          "2,2e-308 in der Grundeinheit).");
    case EngineeringInput::Refusal::NotANumber: break;
    }
    return {};
}

}  // namespace

QString CalculatorScreen::Field::outOfRange(const QString& typed) const {
    EngineeringInput::Refusal why = EngineeringInput::Refusal::NotANumber;
    if (read(typed, &why)) return {};
    return rangeText(why);
}

// Why field k refuses a text of a number, in words: one past a double's
// range as read, or as its field scales it, or the screen's own reason for
// its notation. Empty: no number or no refusal.
QString CalculatorScreen::refusalOf(int k, const QString& text) const {
    const auto& f = *fields_[size_t(k - 1)];
    if (const OwnReading own = readOwnNotation(k, text); own.own && !own.takes && !text.isEmpty()) return own.text;
    if (const QString range = f.outOfRange(text); !range.isEmpty()) return range;
    if (const auto r = readingOf(k, text); r && subnormal(r->value)) return rangeText(EngineeringInput::Refusal::TooSmall);
    // A value kept elsewhere (another program's store) beside a text that reads.
    if (subnormal(keys().get(ohm::FieldKey::rVal, k))) return rangeText(EngineeringInput::Refusal::TooSmall);
    return {};
}

// What field k takes from a text, in the base unit the screen computes in;
// none when it cannot be read.
std::optional<CalculatorScreen::Reading> CalculatorScreen::readingOf(int k, const QString& text) const {
    const auto& f = *fields_[size_t(k - 1)];
    if (const OwnReading own = readOwnNotation(k, text); own.own) {
        if (!own.takes) return std::nullopt;
        return Reading{.text = own.text, .value = own.value, .slides = false};
    }
    const auto r = f.read(text);
    if (!r) return std::nullopt;
    Reading reading{.text = QString::fromStdString(r->text), .value = r->value};
    if (f.options.empty()) {
        // A plain number keeps the field's own scale.
        reading.value *= isGeneric(k) ? keys().get(ohm::FieldKey::rF, k) : keys().get(ohm::SliderKey::rF, k);
    } else {
        if (r->unit == "dBm") reading.value = r->number - 30;  // the level in dBW, as the keyboard gives it
        reading.unit = QString::fromStdString(r->unit);
        reading.base = QString::fromStdString(f.base);
        (isGeneric(k) ? reading.fieldFactor : reading.sliderFactor) = r->factor;
    }
    return reading;
}

void CalculatorScreen::readTypedField(int k, bool finished) {
    auto& f = *fields_[size_t(k - 1)];
    const QString text = f.text->text();
    if (!f.editUnit) {
        f.editUnit = f.unit ? f.unit->text() : QString();
        f.before.emplace();
        const auto keep = [&f](const QString& name) {
            std::string at = name.toStdString();
            ohm::Value v = storedValue(at);
            f.before->emplace_back(std::move(at), std::move(v));
        };
        for (TF name : {TF::dVal, TF::dUnit, TF::rUnit, TF::rVal, TF::rF}) keep(key(name, k));
        keep(key(SL::rF, k));
    }
    // The next edit reads in the unit this one ends in.
    struct EndEdit {
        Field& f;
        bool finished;
        ~EndEdit() {
            if (!finished) return;
            f.editUnit.reset();
            f.before.reset();
        }
    } endEdit{f, finished};
    // The button and the text change together, once typing ends.
    const auto showUnit = [&] {
        if (finished && f.unit) ohm::PageKit::setTextInPlace(f.unit, fieldText(ohm::FieldKey::dUnit, k));
    };
    if (text.trimmed().isEmpty()) {
        keepBefore(f);  // the unit the field showed, not one read on the way
        takeReading(k, {});
        return showUnit();
    }
    const auto reading = readingOf(k, text);
    // Half an exponent ("1e") is not marked while typed.
    if (!reading)
        return keepRefused(k, text, finished || readOwnNotation(k, text).own || !f.incomplete(text));
    if (subnormal(reading->value)) return keepRefused(k, text, true);
    takeReading(k, *reading);
    // Once typing ends the field shows the number as read ("4k7": 4.7 kΩ).
    if (finished && text != f.shown) f.text->setText(f.shown);
    showUnit();
}

void CalculatorScreen::keepBefore(Field& f) {
    if (!f.before) return;
    for (const auto& [at, v] : *f.before)
        if (!(storedValue(at) == v)) ohm::SettingsStore::standard().setObject(v, at);  // absent removes
}

// A text that cannot be read is kept as typed over the value keys from
// before the edit: a restart, a saved calculation or an undone example shows
// it unreadable again, never a number read from part of it. A text the
// saved string cannot carry back leaves the field's text from before the edit.
void CalculatorScreen::keepRefused(int k, const QString& text, bool mark) {
    auto& f = *fields_[size_t(k - 1)];
    keepBefore(f);
    const std::string typed = text.toStdString();
    if (ManageStorageString::carriesText(typed)) keys().set(ohm::FieldKey::dVal, k, typed);
    f.shown = fieldText(ohm::FieldKey::dVal, k);
    f.shownUnit = fieldText(ohm::FieldKey::dUnit, k);
    f.value = std::numeric_limits<double>::quiet_NaN();
    f.follows = false;
    markUnreadable(k, mark);
}

// Whether a stored text reads as a number of its field; one without a
// digit has no value and nothing to mark (a screen's own "–").
bool CalculatorScreen::readsBack(int k, const QString& text) const {
    const auto& f = *fields_[size_t(k - 1)];
    if (f.decl.keyboard == KeyboardClass::HexOctDecBin || f.decl.keyboard == KeyboardClass::RLCCode) return true;
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) return true;
    const auto r = readingOf(k, text);
    return r && !subnormal(r->value);
}

// The one reader of a key press or a typed text. The store writes a row
// only for a value that changed: a key press costs one row, not five.
void CalculatorScreen::takeReading(int k, const Reading& r) {
    // Whichever way it came (a key of ours, the desk keyboard), a subnormal is refused, never kept.
    if (subnormal(r.value)) return keepRefused(k, r.text, true);
    auto& f = *fields_[size_t(k - 1)];
    ohm::ScreenSettings s = keys();
    markUnreadable(k, false);
    if (r.text.trimmed().isEmpty()) {
        // Cleared: no value, so the results that need it show none.
        f.value = std::numeric_limits<double>::quiet_NaN();
        ohm::storeFieldValue(s, k, {});
        f.shown = QString();
        return;
    }
    // A field without a unit button keeps its unit keys.
    const bool unit = r.unit && f.unit;
    if (unit) {
        f.shownUnit = *r.unit;
        // A text being typed keeps the unit it is typed in beside it.
        if (!f.editUnit) ohm::PageKit::setTextInPlace(f.unit, *r.unit);
    }
    f.value = r.value;
    ohm::storeFieldValue(s, k, {.text = r.text,
                                .value = r.value,
                                .unit = unit ? r.unit : std::nullopt,
                                .base = unit ? std::optional(r.base.value_or(QString())) : std::nullopt,
                                .fieldFactor = r.fieldFactor,
                                .sliderFactor = r.sliderFactor});
    f.shown = r.text;
    // After the action's last report: a keyboard sends its slider's list and scale after the value.
    f.follows = r.slides && std::isfinite(r.value);
}

// The slider stands where its list comes nearest to the typed value.
void CalculatorScreen::followWithSlider(int k) {
    auto& f = *fields_[size_t(k - 1)];
    if (!f.slider || f.EArray.empty()) return;
    const double scale = keys().get(ohm::SliderKey::dF, k) * keys().get(ohm::SliderKey::rF, k);
    const double x = f.value / scale;
    if (!(x > 0) || !std::isfinite(x)) return;
    const int last = std::min(int(f.EArray.size()) - 1, int(std::floor(f.slider->maximumValue() + 1e-6)));
    const int first = std::clamp(int(std::ceil(f.slider->minimumValue() - 1e-6)), 0, std::max(0, last));
    int best = first;
    for (int i = first; i <= last; ++i)
        if (std::fabs(std::log(f.EArray[size_t(i)] / x)) < std::fabs(std::log(f.EArray[size_t(best)] / x))) best = i;
    QSignalBlocker block(f.slider);
    f.slider->setValue(best);
    ohm::ScreenSettings s = keys();
    if (!s.has(ohm::SliderKey::SndVal, k) || s.get(ohm::SliderKey::SndVal, k) != best) s.set(ohm::SliderKey::SndVal, k, best);
}

double CalculatorScreen::shownNumber(int k) const {
    if (k < 1 || k > int(fields_.size())) return std::numeric_limits<double>::quiet_NaN();
    const auto& f = *fields_[size_t(k - 1)];
    const QString text = f.text->text();
    if (readsNotation(k) && !readOwnNotation(k, text).own) {
        const auto r = f.read(text);
        return r ? r->number : std::numeric_limits<double>::quiet_NaN();
    }
    return ohm::NumberText::leadingDouble(text.toStdString());
}

QString CalculatorScreen::shownUnit(int k) const {
    if (k < 1 || k > int(fields_.size())) return {};
    const auto& f = *fields_[size_t(k - 1)];
    const QString text = f.text->text();
    if (readsNotation(k) && !readOwnNotation(k, text).own)
        if (const auto r = f.read(text); r && !r->unit.empty()) return QString::fromStdString(r->unit);
    return f.unit ? f.unit->text() : QString();
}

bool CalculatorScreen::isUnreadable(int k) const {
    return k >= 1 && k <= int(fields_.size()) && fields_[size_t(k - 1)]->unreadable;
}

QLabel* CalculatorScreen::fieldHint(int k) const {
    return k >= 1 && k <= int(fields_.size()) ? fields_[size_t(k - 1)]->hint : nullptr;
}

// The docked keyboard covers the window's bottom: the page gets room below
// its content and the field being edited scrolls into view above the keys.
void CalculatorScreen::avoidKeyboard(QWidget* keyboard) {
    if (!scroll_ || !scroll_->widget() || !scroll_->widget()->layout()) return;

    QLayout* l = scroll_->widget()->layout();
    QMargins m = l->contentsMargins();
    int cover = 0;
    if (keyboard && keyboard->isVisible()) {
        const QRect kb(keyboard->mapTo(window(), QPoint(0, 0)), keyboard->size());
        const QRect page(scroll_->mapTo(window(), QPoint(0, 0)), scroll_->size());
        cover = std::max(0, page.bottom() - kb.top());
    }
    if (m.bottom() != 12 + cover) {
        m.setBottom(12 + cover);
        l->setContentsMargins(m);
        // The room must exist before the scroll: lay out now, not later.
        l->activate();
    }
    // Every pending layout first: the field's place must be the real one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int k = editingField();
    if (cover <= 0 || !k) return;
    // The field's bottom just above the keys (its top kept in view first).
    ohm::TextField* f = textField(k);
    const QRect r(f->mapTo(scroll_->widget(), QPoint(0, 0)), f->size());
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int visible = scroll_->viewport()->height() - cover;
    int value = bar->value();
    if (r.bottom() + 16 > value + visible) value = r.bottom() + 16 - visible;
    // The first result below the field too, where both fit above the keys:
    // what the typing changes stays in sight.
    // The screen's answer, or else the first result below the field, too,
    // where both fit above the keys: what the typing changes stays in sight.
    QRect shown;
    if (const QWidget* a = answer(); a && a->isVisibleTo(scroll_->widget()))
        shown = QRect(a->mapTo(scroll_->widget(), QPoint(0, 0)), a->size());
    for (int t = 0; shown.isNull() && t < int(results_.size()); ++t) {
        const ohm::TextField* rf = resultTextField(t);
        if (!rf || !rf->isVisibleTo(scroll_->widget())) continue;
        const QRect rr(rf->mapTo(scroll_->widget(), QPoint(0, 0)), rf->size());
        if (rr.top() > r.bottom() && (shown.isNull() || rr.bottom() < shown.bottom())) shown = rr;
    }
    const QRect both = shown.isNull() ? r : r.united(shown);
    if (both.height() + 24 <= visible) {
        value = std::max(value, both.bottom() + 16 - visible);
        value = std::min(value, both.top() - 8);
    }
    if (r.top() - 8 < value) value = r.top() - 8;
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

void CalculatorScreen::unitButtonPressed(QPushButton* sender) {
    const int tag = sender->property("tag").toInt();
    const int k = fieldOfTag(tag);
    if (k == 0) return;
    unitBtn_ = tag;
    auto& f = *fields_[size_t(k - 1)];
    if (isGeneric(k)) {
        ohm::settings().set(ohm::Key::KeyBoardType, f.decl.unitFamily);
        f.text->becomeFirstResponder();
    } else {
        f.text->resignFirstResponder();
        ohm::settings().set(ohm::Key::KeyBoardType, pageOfTag(tag).toStdString());
        f.text->becomeFirstResponder();
    }
    ohm::settings().set(ohm::Key::KeyBoardCallViaButton, "YES");
    if (ohm::AppState::macMode()) presentMacUnitPopover(sender, editingField() ? editingField() : k);
}

void CalculatorScreen::presentMacUnitPopover(QPushButton* button, int field) {
    closeMacUnitPopover();
    QStringList units;  // a generic keyboard offers its own keys; component keyboards their pages
    if (auto* g = qobject_cast<UnitListKeyboard*>(customKeyboard(field))) units = g->unitArray;
    for (auto& f : fields_) f->text->deselect();
    macUnitPopover_ = USPopupViewController::presentForField(this, button, decl_.prefix, field, bridge_.get(), units);
    if (macUnitPopover_)
        macUnitPopover_->didDismiss = [p = QPointer<ohm::Popover>(macUnitPopover_)] {
            if (p) p->deleteLater();  // closed by an outside click
        };
}

void CalculatorScreen::closeMacUnitPopover() {
    // Later: the button that chose sits inside the popover.
    if (macUnitPopover_) {
        macUnitPopover_->dismiss(false);
        macUnitPopover_->deleteLater();
    }
}

void CalculatorScreen::returnFromPopup() {
    closeMacUnitPopover();
    fillUpArrays();
    applyManualLoadChanges();
}

void CalculatorScreen::hideKeyboards() {
    for (auto& f : fields_) f->text->resignFirstResponder();
}

void CalculatorScreen::applyManualLoadChanges() {
    preselectKeyboards();
    holdResultUnitsWithin();
    loadScreenKeys();
    fillUpArrays();
    initCalc();
    doCalculation();
    animateTextFieldValues();
}

void CalculatorScreen::showRefusedHint(int k) {
    if (!inputHint_ || k < 1 || k > int(fields_.size())) return;
    const KeyboardClass kind = fields_[size_t(k - 1)]->decl.keyboard;
    QString hint;
    if (readsNotation(k))
        hint = !refusedPaste_.isEmpty()
                   ? Lang::text("Not pasted: %1", "Nicht eingefügt: %1").arg(refusedPaste_)
                   : Lang::text("Not pasted: the text is not a number this field can read.",
                                "Nicht eingefügt: Der Text ist keine Zahl, die dieses Feld lesen kann.");
    else if (kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode)
        hint = Lang::text("This field takes letters and digits only.", "Dieses Feld nimmt nur Buchstaben und Ziffern.");
    else if (kind == KeyboardClass::MainMinus)
        hint = Lang::text("This field takes a number: digits, one decimal point and a leading minus.",
                          "Dieses Feld nimmt eine Zahl: Ziffern, ein Dezimalpunkt und ein führendes Minus.");
    else
        hint = Lang::text("This field takes a number: digits and one decimal point.",
                          "Dieses Feld nimmt eine Zahl: Ziffern und ein Dezimalpunkt.");
    inputHint_->setText(hint);
    inputHint_->show();
    hintField_ = k;
    hintTimer_->start(3.0, false);
}
