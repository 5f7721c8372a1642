// The template's store: fields shown as stored, and every report and edit
// written under the screen's keys, one report per user action.
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/ui/PlainLines.h"
#include "platform/ui/Toast.h"

using namespace calcscreen;

void CalculatorScreen::holdSliderWithin(int k, const std::vector<double>& list) {
    const double last = double(list.size() - 1);
    ohm::ScreenSettings own = keys();
    if (own.has(ohm::SliderKey::MaxVal, k) && own.get(ohm::SliderKey::MaxVal, k) > last)
        own.set(ohm::SliderKey::MaxVal, k, last);
    const auto pos = own.get(ohm::SliderKey::SndVal, k);
    if (own.has(ohm::SliderKey::SndVal, k) && (pos < 0 || pos > last))
        own.set(ohm::SliderKey::SndVal, k, std::clamp<int64_t>(pos, 0, int64_t(last)));
}

void CalculatorScreen::holdResultUnitsWithin() {
    for (int t = 0; t < int(decl_.results.size()); ++t) {
        const int n = int(unitListFor(decl_.results[size_t(t)].quantity).size());
        const int id = resultUnitId(t);
        if (n > 0 && (id < 0 || id >= n)) keys().set(ohm::TemplateKey::US, t, 0);
    }
}

void CalculatorScreen::fillUpArrays() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        if (!f.decl.slider) continue;
        const int k = int(i) + 1;
        const bool hasEPage = f.decl.eTag != 0 && QString::fromStdString(f.decl.ePage).endsWith('E') &&
                              f.decl.keyboard != KeyboardClass::Frequency && f.decl.keyboard != KeyboardClass::Time &&
                              f.decl.keyboard != KeyboardClass::Voltage;
        auto list = valueListForSeries(hasEPage ? fieldText(ohm::FieldKey::EVal1, k) : QStringLiteral("0.1"));
        if (list) f.EArray = std::move(*list);
    }
}

void CalculatorScreen::initCalc() {
    for (int k = 1; k <= int(fields_.size()); ++k) initField(k);
    for (size_t t = 0; t < results_.size(); ++t) {
        auto& r = *results_[t];
        if (!r.unit) continue;
        CustomView::forButtonPickerView(r.unit);
        const QStringList list = unitListFor(r.decl.quantity);
        ohm::PageKit::setTextInPlace(r.unit, list.value(shownUnitId(int(t))));
    }
}

// A field being typed keeps its text while the store still holds what it
// last read from it: a refresh never replaces the keys under the cursor.
bool CalculatorScreen::keepsTyped(const Field& f, int k, const QString& stored) const {
    return readsNotation(k) && f.text->isEditing() && stored == f.shown &&
           (!f.unit || f.shownUnit == fieldText(ohm::FieldKey::dUnit, k));
}

bool CalculatorScreen::standsAsStored() const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Field& f = *fields_[i];
        const int k = int(i) + 1;
        if (f.shown != fieldText(ohm::FieldKey::dVal, k) || (f.unit && f.shownUnit != fieldText(ohm::FieldKey::dUnit, k)))
            return false;
    }
    return true;
}

void CalculatorScreen::showStored(Field& f, int k, const QString& text, double value, bool retext) {
    if (retext) calcscreen::showText(f.text, text);
    f.shown = text;
    f.shownUnit = fieldText(ohm::FieldKey::dUnit, k);
    f.editUnit.reset();
    f.before.reset();
    markUnreadable(k, false);
    f.value = f.valueOfText(value);
    // A stored or loaded subnormal is refused as a typed one is.
    if (EngineeringInput::subnormal(f.value)) {
        f.value = std::numeric_limits<double>::quiet_NaN();
        markUnreadable(k, true);
    }
}

// As the store has it: the unit first (the text is read in it), then the
// text and its value. A text kept as typed that cannot be read is
// unreadable again, with no value.
void CalculatorScreen::showField(Field& f, int k, const QString& text, double value, bool retext) {
    if (keepsTyped(f, k, text)) return;
    if (f.unit) ohm::PageKit::setTextInPlace(f.unit, fieldText(ohm::FieldKey::dUnit, k));
    showStored(f, k, text, value, retext);
    if (!readsBack(k, text)) {
        f.value = std::numeric_limits<double>::quiet_NaN();
        markUnreadable(k, true);
    }
}

void CalculatorScreen::writeField(int k, const ohm::FieldValue& v) {
    if (k < 1 || k > numberOfTextFields()) return;
    ohm::ScreenSettings s = keys();
    ohm::storeFieldValue(s, k, v);
    if (k > int(fields_.size())) return;  // not built yet: shown from the store once it is
    auto& f = *fields_[size_t(k - 1)];
    // The field being typed keeps its cursor and its undo when the text is
    // its own: a screen may store the value of what is typed on every key.
    showField(f, k, v.text, v.value, !(f.text->isEditing() && f.text->text() == v.text));
    if (v.slides) followWithSlider(k);
}

namespace {

// A series button as wide as the widest title it can show, every series
// with every decade of its page: a new decade ("E12: 10-100" to
// "E12: 100-1000") widened it and moved every field on the page.
void holdWidestSeriesTitle(QPushButton* b, const std::string& pageName, const QString& series, const QString& decade) {
    QStringList names{QStringLiteral("0.1"), series}, decades{decade};
    if (const UnitChoices::Page* page = UnitChoices::page(pageName))
        for (const UnitChoices::Choice& c : page->choices)
            (c.title.size() < 4 ? names : decades) << QString::fromUtf8(c.title.data(), qsizetype(c.title.size()));
    // Measured from the font's glyphs: laying out every title twice was
    // a fifth of a large screen's opening.
    const QFont font = b->font();
    QString widest;
    int widestAdvance = 0;
    for (const QString& n : names)
        for (const QString& d : decades) {
            const QString t = QStringLiteral("%1: %2").arg(n, d);
            if (const int a = ohm::textAdvance(t, font); widest.isNull() || a > widestAdvance) {
                widest = t;
                widestAdvance = a;
            }
        }
    const QString shown = b->text();
    b->setText(widest);
    const int width = b->sizeHint().width();
    b->setText(shown);
    if (width > b->minimumWidth()) b->setMinimumWidth(width);
}

}  // namespace

void CalculatorScreen::initField(int k) {
    if (k < 1 || k > int(fields_.size())) return;
    auto& f = *fields_[size_t(k - 1)];
    {
        showField(f, k, fieldText(ohm::FieldKey::dVal, k), keys().get(ohm::FieldKey::rVal, k));
        if (f.t) f.t->setText(fieldText(ohm::FieldKey::TVal, k));
        f.tol = keys().get(ohm::FieldKey::TrVal, k);
        if (f.slider) {
            QSignalBlocker block(f.slider);
            f.slider->setMinimumValue(float(keys().get(ohm::SliderKey::MinVal, k)));
            f.slider->setMaximumValue(float(keys().get(ohm::SliderKey::MaxVal, k)));
            f.slider->setValue(double(keys().get(ohm::SliderKey::SndVal, k)));
        }
        // However the value came (a load, an example), the slider stands by it.
        followWithSlider(k);
        for (QPushButton* b : {f.unit, f.e, f.t})
            if (b) CustomView::forInputButtonView(b);
        if (f.e) {
            // Its font is the view's: measured after it.
            const QString series = fieldText(ohm::FieldKey::EVal1, k), decade = fieldText(ohm::FieldKey::EVal2, k);
            holdWidestSeriesTitle(f.e, f.decl.ePage, series, decade);
            ohm::PageKit::setTextInPlace(f.e, QStringLiteral("%1: %2").arg(series, decade));
        }
        if (f.box) CustomView::forInputBackgroundView(f.box);
    }
}

// ---- Reports --------------------------------------------------------------

void CalculatorScreen::beginReport() {
    if (reportDepth_++ == 0) {
        reportBatch_ = std::make_unique<ohm::BatchWrite>();
        reportRepaints_ = std::make_unique<ohm::PageKit::RepaintsInOrder>();
        beforeExample_.reset();  // a change after the example: Ctrl+Z no longer goes back past it
    }
}

void CalculatorScreen::endReport() {
    if (reportDepth_ > 1) {
        --reportDepth_;
        return;
    }
    // Still inside the transaction: keys the calculation writes join it.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (std::exchange(fields_[i]->follows, false)) followWithSlider(int(i) + 1);
    while (std::exchange(reportCalculates_, false)) doCalculation();
    --reportDepth_;
    if (std::exchange(warningsPending_, false)) showWarnings();
    reportRepaints_.reset();
    reportBatch_.reset();
}

void CalculatorScreen::storeReport(const std::function<void(int k)>& storeField) {
    Report report(this);
    for (int k = 1; k <= int(fields_.size()); ++k)
        if (fields_[size_t(k - 1)]->text->isEditing()) storeField(k);
    report.calculate();
}

// A key of our keyboards on a text that cannot be read (one the system
// keyboard left): the unit it chose is taken, the value its buffer holds is
// not, and the text stays marked.
void CalculatorScreen::takeKeyReport(int k, Reading r, double realValue) {
    auto& f = *fields_[size_t(k - 1)];
    r.text = f.text->text();
    const bool reads = readsBack(k, r.text);
    r.value = reads ? f.valueOfText(realValue) : std::numeric_limits<double>::quiet_NaN();
    takeReading(k, r);
    if (!reads) markUnreadable(k, true);
}

void CalculatorScreen::displayedValue(double, const QString& displayedUnit, double realValue, const QString& realUnit) {
    storeReport([&](int k) { takeKeyReport(k, {.unit = displayedUnit, .base = realUnit}, realValue); });
}

void CalculatorScreen::mainKeyboardDisplayedValue(double, const QString& displayedUnit, double realValue,
                                                  const QString& realUnit, double rFactor) {
    storeReport([&](int k) {
        takeKeyReport(k, {.unit = displayedUnit, .base = realUnit, .fieldFactor = rFactor}, realValue);
    });
}


void CalculatorScreen::ESeriesSetting(const QString& series, const QString& usedGranularity) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::EVal1, k, series.toStdString());
        keys().set(ohm::FieldKey::EVal2, k, usedGranularity.toStdString());
        if (f.e) ohm::PageKit::setTextInPlace(f.e, QStringLiteral("%1: %2").arg(series, usedGranularity));
    });
}

void CalculatorScreen::ToleranceSetting(const QString& tolerance, double toleranceValue) {
    // A keyboard set up with a tolerance it does not offer reports a blank key:
    // the stored tolerance stays.
    if (tolerance.trimmed().isEmpty() && toleranceValue == 0) {
        Report report(this);
        report.calculate();
        return;
    }
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::TVal, k, tolerance.toStdString());
        keys().set(ohm::FieldKey::TrVal, k, toleranceValue);
        f.tol = toleranceValue;
        if (f.t) f.t->setText(tolerance);
    });
}

void CalculatorScreen::sliderMinValue(double min, double sliderMaxValue, std::span<const double> list, double dFactor,
                                      double rFactor) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        f.EArray.assign(list.begin(), list.end());
        keys().set(ohm::SliderKey::MinVal, k, min);
        keys().set(ohm::SliderKey::MaxVal, k, sliderMaxValue);
        keys().set(ohm::SliderKey::dF, k, dFactor);
        keys().set(ohm::SliderKey::rF, k, rFactor);
        // A new series or decade: the slider goes to the value on its new list.
        f.follows = std::isfinite(f.value);
        if (f.slider) {
            QSignalBlocker block(f.slider);
            f.slider->setMinimumValue(float(keys().get(ohm::SliderKey::MinVal, k)));
            f.slider->setMaximumValue(float(keys().get(ohm::SliderKey::MaxVal, k)));
        }
    });
}

// ---- Edits ----------------------------------------------------------------

void CalculatorScreen::sliderValueChanged(int k) {
    auto& f = *fields_[size_t(k - 1)];
    if (!f.slider) return;
    Report report(this);
    // Held within the list: a stored range wider than the list reads its last value.
    // Truncated, with room for the track's own rounding (6.99996 is notch 7).
    int p = int(std::floor(f.slider->value() + 1e-6));
    double E = 0;
    if (!f.EArray.empty()) E = f.EArray[size_t(std::clamp(p, 0, int(f.EArray.size()) - 1))];
    const double dF = keys().get(ohm::SliderKey::dF, k);
    const double rF = keys().get(ohm::SliderKey::rF, k);
    keys().set(ohm::SliderKey::SndVal, k, p);
    // Where the user put it: the slider does not follow its own value.
    writeField(k, {.text = fromStd(ohm::NumberText::format(dF * E, {0, 0, 10})), .value = dF * (rF * E), .slides = false});
    report.calculate();
}

void CalculatorScreen::editingChanged() {
    Report report(this);
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        const int k = int(i) + 1;
        if (readsNotation(k)) continue;  // read as it is typed
        // Our keyboards report what their key did; the code keyboard leaves its text to the screen.
        if (keyboardKey_ && f.decl.keyboard != KeyboardClass::RLCCode) continue;
        const double factor = isGeneric(k) ? keys().get(ohm::FieldKey::rF, k)
                                           : keys().get(ohm::SliderKey::rF, k);
        const QString text = f.text->text();
        // Typed on the desk keyboard or pasted: the slider follows as it does our keys.
        takeReading(k, {.text = text, .value = f.valueOfText(ohm::NumberText::leadingDouble(text.toStdString()) * factor)});
    }
    report.calculate();
}

// ---- The example, undoable ---------------------------------------------------

void CalculatorScreen::loadExample() {
    const auto tokens = RetrieveStorageString::getArrayForCalc(decl_.prefix.toStdString());
    hideKeyboards();  // Ctrl+Z then reaches the screen, not a field's own undo
    exampleButtonPressed();
    QCoreApplication::sendPostedEvents();
    beforeExample_.reset();
    if (!tokens) return;
    std::string joined;
    for (size_t i = 0; i < tokens->size(); ++i) joined += (*tokens)[i] + (i + 1 < tokens->size() ? ";" : "");
    beforeExample_ = joined;
    ohm::Toast::show(this, Lang::text("Example loaded. Ctrl+Z brings your values back.",
                                      "Beispiel geladen. Strg+Z holt deine Werte zurück."), 4.0);
}

bool CalculatorScreen::undoExample() {
    if (!beforeExample_) return false;
    const std::string before = *beforeExample_;
    beforeExample_.reset();
    hideKeyboards();
    ManageStorageString::setStringForCalc(decl_.prefix.toStdString(), before, numberOfTextFields());
    applyManualLoadChanges();
    ohm::Toast::show(this, Lang::text("Your values are back.", "Deine Werte sind zurück."));
    return true;
}
