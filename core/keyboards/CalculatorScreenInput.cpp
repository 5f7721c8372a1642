// The template's data path: a field's reading, its store and the keyboards' reports.
#include "core/keyboards/CalculatorScreen.h"

#include "core/keyboards/CalculatorScreenParts.h"

using ohm::SettingsStore;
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

void CalculatorScreen::fillUpArrays() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        if (!f.decl.slider) continue;
        const int k = int(i) + 1;
        const bool hasEPage = f.decl.eTag != 0 && QString::fromStdString(f.decl.ePage).endsWith('E') &&
                              f.decl.keyboard != KeyboardClass::Frequency && f.decl.keyboard != KeyboardClass::Time &&
                              f.decl.keyboard != KeyboardClass::Voltage;
        auto list = valueListForSeries(hasEPage ? storedText(key(TF::EVal1, k)) : QStringLiteral("0.1"));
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
        r.unit->setText(list.value(shownUnitId(int(t))));
    }
}

void CalculatorScreen::initField(int k) {
    if (k < 1 || k > int(fields_.size())) return;
    auto& f = *fields_[size_t(k - 1)];
    {
        const QString stored = storedText(key(TF::dVal, k));
        // A field being typed keeps its text while the store still holds what
        // it last read from it: a refresh never replaces the keys under the cursor.
        const bool keep = readsNotation(k) && f.text->isEditing() && stored == f.shown &&
                          (!f.unit || f.unit->text() == storedText(key(TF::dUnit, k)));
        if (!keep) {
            f.text->setText(stored);
            f.shown = stored;
            f.editUnit.reset();
            markUnreadable(k, false);
            f.value = readsNotation(k) && stored.trimmed().isEmpty()
                          ? std::numeric_limits<double>::quiet_NaN()
                          : keys().get(ohm::FieldKey::rVal, k);
        }
        if (f.unit) f.unit->setText(storedText(key(TF::dUnit, k)));
        if (f.e) f.e->setText(QStringLiteral("%1: %2").arg(storedText(key(TF::EVal1, k)), storedText(key(TF::EVal2, k))));
        if (f.t) f.t->setText(storedText(key(TF::TVal, k)));
        f.tol = keys().get(ohm::FieldKey::TrVal, k);
        if (f.slider) {
            QSignalBlocker block(f.slider);
            f.slider->setMinimumValue(float(keys().get(ohm::SliderKey::MinVal, k)));
            f.slider->setMaximumValue(float(keys().get(ohm::SliderKey::MaxVal, k)));
            f.slider->setValue(double(keys().get(ohm::SliderKey::SndVal, k)));
        }
        for (QPushButton* b : {f.unit, f.e, f.t})
            if (b) CustomView::forInputButtonView(b);
        if (f.box) CustomView::forInputBackgroundView(f.box);
    }
}

// ---- Reports --------------------------------------------------------------

void CalculatorScreen::beginReport() {
    if (reportDepth_++ == 0) reportBatch_ = std::make_unique<ohm::BatchWrite>();
}

void CalculatorScreen::endReport() {
    if (reportDepth_ > 1) {
        --reportDepth_;
        return;
    }
    // Still inside the transaction: keys the calculation writes join it.
    while (std::exchange(reportCalculates_, false)) doCalculation();
    --reportDepth_;
    reportBatch_.reset();
}

void CalculatorScreen::storeReport(const std::function<void(int k)>& storeField) {
    Report report(this);
    for (int k = 1; k <= int(fields_.size()); ++k)
        if (fields_[size_t(k - 1)]->text->isEditing()) storeField(k);
    report.calculate();
}

void CalculatorScreen::displayedValue(double, const QString& displayedUnit, double realValue, const QString& realUnit) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::dVal, k, f.text->text().toStdString());
        keys().set(ohm::FieldKey::rVal, k, realValue);
        if (f.unit) {
            keys().set(ohm::FieldKey::dUnit, k, displayedUnit.toStdString());
            keys().set(ohm::FieldKey::rUnit, k, realUnit.toStdString());
            f.unit->setText(displayedUnit);
        }
        f.value = realValue;
    });
}

void CalculatorScreen::mainKeyboardDisplayedValue(double, const QString& displayedUnit, double realValue,
                                                  const QString& realUnit, double rFactor) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::dVal, k, f.text->text().toStdString());
        keys().set(ohm::FieldKey::rVal, k, realValue);
        keys().set(ohm::FieldKey::rF, k, rFactor);
        if (f.unit) {
            keys().set(ohm::FieldKey::dUnit, k, displayedUnit.toStdString());
            keys().set(ohm::FieldKey::rUnit, k, realUnit.toStdString());
            f.unit->setText(displayedUnit);
        }
        f.value = realValue;
    });
}


void CalculatorScreen::ESeriesSetting(const QString& series, const QString& usedGranularity) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::EVal1, k, series.toStdString());
        keys().set(ohm::FieldKey::EVal2, k, usedGranularity.toStdString());
        if (f.e) f.e->setText(QStringLiteral("%1: %2").arg(series, usedGranularity));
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
        if (f.slider) {
            QSignalBlocker block(f.slider);
            f.slider->setMinimumValue(float(keys().get(ohm::SliderKey::MinVal, k)));
            f.slider->setMaximumValue(float(keys().get(ohm::SliderKey::MaxVal, k)));
        }
    });
}

// ---- Input events -----------------------------------------------------------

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
    f.value = dF * (rF * E);
    const QString text = fromStd(ohm::NumberText::format(dF * E, {0, 0, 10}));
    f.text->setText(text);
    f.shown = text;
    if (readsNotation(k)) markUnreadable(k, false);
    keys().set(ohm::SliderKey::SndVal, k, p);
    keys().set(ohm::FieldKey::dVal, k, text.toStdString());
    keys().set(ohm::FieldKey::rVal, k, f.value);
    report.calculate();
}

void CalculatorScreen::editingChanged() {
    Report report(this);
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        const int k = int(i) + 1;
        if (readsNotation(k)) continue;  // read as it is typed
        const double factor = isGeneric(k) ? keys().get(ohm::FieldKey::rF, k)
                                           : keys().get(ohm::SliderKey::rF, k);
        f.value = ohm::NumberText::leadingDouble(f.text->text().toStdString()) * factor;
        keys().set(ohm::FieldKey::dVal, k, f.text->text().toStdString());
        keys().set(ohm::FieldKey::rVal, k, f.value);
    }
    report.calculate();
}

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
    const OwnReading own = readOwnNotation(k, QString());
    QString hint;
    if (own.own) {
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

void CalculatorScreen::readTypedField(int k, bool finished) {
    auto& f = *fields_[size_t(k - 1)];
    const QString text = f.text->text();
    if (!f.editUnit) f.editUnit = f.unit ? f.unit->text() : QString();
    // The next edit reads in the unit this one ends in.
    struct EndEdit {
        Field& f;
        bool finished;
        ~EndEdit() {
            if (finished) f.editUnit.reset();
        }
    } endEdit{f, finished};
    // Written only when changed: a key press costs one row, not five.
    ohm::ScreenSettings s = keys();
    auto putText = [&s, k](ohm::schema::FieldText name, const QString& v) {
        const std::string t = v.toStdString();
        if (!s.has(name, k) || s.get(name, k) != t) s.set(name, k, t);
    };
    auto putNumber = [&s, k](auto name, double v) {
        if (!s.has(name, k) || s.get(name, k) != v) s.set(name, k, v);
    };
    if (text.trimmed().isEmpty()) {
        // Cleared: no value, so the results that need it show none.
        markUnreadable(k, false);
        f.value = std::numeric_limits<double>::quiet_NaN();
        putText(ohm::FieldKey::dVal, QString());
        putNumber(ohm::FieldKey::rVal, 0);
        f.shown = QString();
        return;
    }
    QString normal;
    double value = 0;
    const OwnReading own = readOwnNotation(k, text);
    if (own.own) {
        if (!own.takes) {
            f.value = std::numeric_limits<double>::quiet_NaN();
            markUnreadable(k, true);
            return;
        }
        normal = own.text;
        value = own.value;
    } else {
        const auto r = f.read(text);
        if (!r) {
            // The store keeps the last value that could be read; the results
            // show none. Half an exponent ("1e") is not marked while typed.
            f.value = std::numeric_limits<double>::quiet_NaN();
            markUnreadable(k, finished || !f.incomplete(text));
            return;
        }
        normal = QString::fromStdString(r->text);
        value = r->value;
        if (f.options.empty()) {
            // A plain number keeps the field's own scale.
            value *= isGeneric(k) ? s.get(ohm::FieldKey::rF, k) : s.get(ohm::SliderKey::rF, k);
        } else {
            if (r->unit == "dBm") value = r->number - 30;  // the level in dBW, as the keyboard gives it
            const QString unit = QString::fromStdString(r->unit);
            if (f.unit) {
                putText(ohm::FieldKey::dUnit, unit);
                putText(ohm::FieldKey::rUnit, QString::fromStdString(f.base));
                if (f.unit->text() != unit) f.unit->setText(unit);
            }
            if (isGeneric(k)) putNumber(ohm::FieldKey::rF, r->factor);
            else putNumber(ohm::SliderKey::rF, r->factor);
        }
    }
    markUnreadable(k, false);
    f.value = value;
    putText(ohm::FieldKey::dVal, normal);
    putNumber(ohm::FieldKey::rVal, value);
    f.shown = normal;
    if (!own.own) followWithSlider(k);
    // Once typing ends the field shows the number as read ("4k7": 4.7 kΩ).
    if (finished && text != normal) f.text->setText(normal);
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
        hint = Lang::text("Not pasted: the text is not a number this field can read.",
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
    hintTimer_->start(3.0, false);
}

// ---- Output -----------------------------------------------------------------
