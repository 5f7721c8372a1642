// The template's results: each shown in its unit or as no value with its
// reason, the warning line, and the texts that repeat inputs over the pictures.
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"

#include <QVarLengthArray>

using namespace calcscreen;


void CalculatorScreen::setResult(int t, double v) { setResult(t, Checked(v)); }

void CalculatorScreen::setResult(int t, const Checked& result) { setResults({{ShownResult{t, result}}}); }

void CalculatorScreen::setResults(std::span<const ShownResult> results) {
    struct Title {
        QPushButton* unit;
        QString text;
    };
    struct Text {
        ohm::TextField* field;
        QString text;
    };
    QVarLengthArray<Title, 24> titles;
    QVarLengthArray<Text, 24> texts;
    for (const ShownResult& shown : results) {
        const int t = shown.t;
        if (t < 0 || t >= int(results_.size())) continue;
        auto& r = *results_[size_t(t)];
        const Quantity q = r.decl.quantity;
        const Checked c = shown.result.hasValue() ? Domain::nonNegative(q, shown.result.value) : shown.result;
        r.warning = c.warning;
        const double v = c.value;
        r.value = v;
        const int id = r.unit ? shownUnitId(t) : 0;
        const auto units = Quantities::resultUnits(q);
        const bool automatic = r.unit && id == 0 && !units.empty() && units.front() == "Auto";
        // No value (0/0 and kin): an empty result, never "NaN", beside the
        // unit of no value, not the prefix of one it had.
        if (std::isnan(v)) {
            if (automatic) titles.push_back({r.unit, autoUnitFor(q, 0)});
            texts.push_back({r.text, QString()});
            continue;
        }
        auto text = r.unit ? resultTextFor(q, v, id) : resultTextFor(Quantity::None, v, 0);
        // A tiny negative of a never-negative quantity that rounds to zero shows no minus, and one
        // that does not is no value.
        if (text && text->startsWith('-') && Domain::neverNegative(q)) {
            r.warning = &Domain::negativeWarning(q);
            text.reset();
            r.value = std::numeric_limits<double>::quiet_NaN();
        } else if (automatic) {
            titles.push_back({r.unit, autoUnitFor(q, v)});
        }
        texts.push_back({r.text, text.value_or(QString())});
    }
    for (const Title& u : titles) ohm::PageKit::setTextInPlace(u.unit, u.text);
    for (const Text& x : texts) calcscreen::showText(x.field, x.text);
    showWarnings();
}

void CalculatorScreen::setResultText(int t, const QString& text) {
    if (t < 0 || t >= int(results_.size())) return;
    // Emptied: beside it the unit of no value, as for a result without one.
    if (auto& r = *results_[size_t(t)]; text.isEmpty() && r.unit && shownUnitId(t) == 0) {
        const auto units = Quantities::resultUnits(r.decl.quantity);
        if (!units.empty() && units.front() == "Auto") ohm::PageKit::setTextInPlace(r.unit, autoUnitFor(r.decl.quantity, 0));
    }
    calcscreen::showText(results_[size_t(t)]->text, text);
    results_[size_t(t)]->warning = nullptr;
    results_[size_t(t)]->value = std::numeric_limits<double>::quiet_NaN();
    showWarnings();
}

double CalculatorScreen::resultValue(int t) const {
    return t >= 0 && t < int(results_.size()) ? results_[size_t(t)]->value : std::numeric_limits<double>::quiet_NaN();
}

const DomainWarning* CalculatorScreen::resultWarning(int t) const {
    return t >= 0 && t < int(results_.size()) ? results_[size_t(t)]->warning : nullptr;
}

// Each reason once, in the order of the results.
void CalculatorScreen::showWarnings() {
    if (!warningLine_) return;
    // Once per user action: results set one by one had the line shown and
    // hidden again within one key, each time laying the page out.
    if (reportDepth_ > 0) {
        warningsPending_ = true;
        return;
    }
    QStringList lines;
    std::vector<const DomainWarning*> seen;
    int part = -1;
    for (const auto& r : results_) {
        // An empty reason is one the screen shows in a label of its own.
        if (!r->warning || r->warning->en.empty() || std::find(seen.begin(), seen.end(), r->warning) != seen.end())
            continue;
        seen.push_back(r->warning);
        if (part < 0) part = r->decl.part >= 1 && r->decl.part < int(warningSlots_.size()) ? r->decl.part : 0;
        const std::string_view w = ohm::AppState::languageCode() == "de" ? r->warning->de : r->warning->en;
        lines << QString::fromUtf8(w.data(), qsizetype(w.size()));
    }
    const QString text = lines.join('\n');
    // A screen of several calculations says it in the calculation it speaks of.
    if (part >= 0 && part != warningPart_ && warningSlots_.size() > 1) {
        warningSlots_[size_t(warningPart_)]->removeWidget(warningLine_);
        warningSlots_[size_t(part)]->addWidget(warningLine_);
        warningPart_ = part;
    }
    if (decl_.warningKeepsPlace && !warningLine_->isHidden()) {
        if (!text.isEmpty()) ohm::PageKit::setTextInPlace(warningLine_, text);
        ohm::PageKit::fadeOut(warningLine_, text.isEmpty());
        return;
    }
    warningLine_->setText(text);
    warningLine_->setVisible(!lines.isEmpty());
}

QString CalculatorScreen::repeatText(int k) const {
    if (k < 1 || k > int(fields_.size())) return {};
    const Field& f = *fields_[size_t(k - 1)];
    // No value (emptied, or a text that cannot be read): no number, never
    // one read from a part of the text on the way.
    const bool code = f.decl.keyboard == KeyboardClass::HexOctDecBin || f.decl.keyboard == KeyboardClass::RLCCode;
    if (!code && std::isnan(f.value)) return QStringLiteral("–");
    QString number = f.text->text();
    QString unit = f.unit ? f.unit->text() : QString();
    // While typed, the value as read ("4k7" is 4.7 kΩ, "50 Hz" no "Hz Hz").
    if (f.text->isEditing() && readsNotation(k) && !readOwnNotation(k, number).own) {
        number = f.shown;
        if (f.unit) unit = f.shownUnit;
    }
    // Asked for on every key for every input over a drawing: joined, not read as a pattern.
    QString s;
    s.reserve(number.size() + 1 + unit.size());
    return s.append(number).append(u' ').append(unit);
}

QLabel* CalculatorScreen::rLabel(int tag) const {
    for (const auto& v : rLabels_)
        if (v.tag == tag) return v.label;
    return nullptr;
}

void CalculatorScreen::setRLabel(int tag, const QString& text) {
    const auto v = std::find_if(rLabels_.begin(), rLabels_.end(), [tag](const ValueLabel& v) { return v.tag == tag; });
    if (v == rLabels_.end()) return;
    relabel(v->label, text, v->at, true);
}
