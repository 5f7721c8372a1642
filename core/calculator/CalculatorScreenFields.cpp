// The template's fields: each field's rows, what it takes as typed, its
// editing events and the keys that walk from field to field.
#include "core/calculator/CalculatorScreen.h"

#include <utility>

#include "core/calculator/CalculatorScreenParts.h"
#include "platform/ui/MeasuredLabel.h"

using namespace calcscreen;

namespace {


// Key presses on a widget handed to a function first; true takes them.
class KeyHook : public QObject {
public:
    KeyHook(QObject* parent, std::function<bool(QKeyEvent*)> take) : QObject(parent), take_(std::move(take)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && take_(static_cast<QKeyEvent*>(e));
    }

private:
    std::function<bool(QKeyEvent*)> take_;
};

// A key that writes a character: what a button that has the focus would throw away.
bool writesText(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = k->text();
    return !t.isEmpty() && t != QStringLiteral(" ") && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

// The fields' rows in a group of their own, as the results'.
void CalculatorScreen::buildFields(QWidget* page, QVBoxLayout* v) {
    QGridLayout* inputs = rowGroup(page, v);
    QWidget* rows = inputs->parentWidget();
    int row = 0;
    for (size_t i = 0; i < decl_.fields.size(); ++i) placeField(i, rows, inputs, row);
    ohm::PageKit::addGroup(v, rows);
}

// Field i (made with the others, in their order) built into a group's rows.
void CalculatorScreen::placeField(size_t i, QWidget* page, QGridLayout* inputs, int& row) {
    Field& f = *fields_[i];
    const int k = int(i) + 1;
    buildField(f, k, page, inputs, row);
    connectField(f, k);
    setUpNotation(k);
}

// Tab walks the number fields in their order, as Return does; the fields'
// buttons and sliders follow the last field. Alt+Down opens a field's
// first list from the field, and a character typed on one of its buttons
// goes on into the field instead of being lost.
void CalculatorScreen::chainFieldKeys() {
    QWidget* last = nullptr;
    const auto chain = [&last](QWidget* w) {
        if (!w) return;
        if (last) QWidget::setTabOrder(last, w);
        last = w;
    };
    for (auto& f : fields_) chain(f->text);
    for (auto& f : fields_) {
        for (QWidget* w : {static_cast<QWidget*>(f->unit), static_cast<QWidget*>(f->e), static_cast<QWidget*>(f->t),
                           static_cast<QWidget*>(f->slider)})
            chain(w);
        Field* field = f.get();
        f->text->installEventFilter(new KeyHook(f->text, [this, field](QKeyEvent* k) {
            if (k->key() != Qt::Key_Down || (k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
            QPushButton* list = field->unit ? field->unit : field->e ? field->e : field->t;
            if (!list || !list->isEnabled()) return false;
            unitButtonPressed(list);
            return true;
        }));
        for (QPushButton* b : {f->unit, f->e, f->t}) {
            if (!b) continue;
            b->installEventFilter(new KeyHook(b, [field](QKeyEvent* k) {
                if (!writesText(k) || !field->text->isEnabled()) return false;
                field->text->becomeFirstResponder();
                field->text->setFocus(Qt::OtherFocusReason);
                field->text->end(false);
                QKeyEvent again(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
                QCoreApplication::sendEvent(field->text, &again);
                return true;
            }));
        }
    }
}

// One field's rows: section heading, caption, text and buttons, hint, slider.
void CalculatorScreen::buildField(Field& f, int k, QWidget* page, QGridLayout* inputs, int& row) {
    const bool phone = phonePage();
    f.caption = new ohm::MeasuredLabel(f.decl.caption.text(), page);
    if (phone) f.caption->setWordWrap(true);  // a long caption wraps, as the results' titles do, on a narrow phone
    f.text = new ohm::TextField(page);
    f.text->setMinimumWidth(40);
    f.text->setObjectName(QStringLiteral("textField%1").arg(k));
    f.text->setClearButtonShown(true);
    filterField(f, k);
    if (!f.decl.section.empty()) inputs->addWidget(ohm::PageKit::sectionHeading(f.decl.section.text(), page), row++, 0, 1, -1);
    if (f.decl.keyboard != KeyboardClass::HexOctDecBin && f.decl.keyboard != KeyboardClass::RLCCode)
        f.text->setDecimalComma(true);
    connect(f.text, &ohm::TextField::editRefused, this, [this, k] { showRefusedHint(k); });
    inputs->addWidget(f.caption, row, 0);
    inputs->addWidget(f.text, row, 1);
    int col = 2;
    auto makeButton = [&](int tag, const char* name) {
        auto* b = new ohm::KeptFrameButton(page);
        b->setObjectName(QStringLiteral("%1%2").arg(name).arg(k));
        b->setProperty("tag", tag);
        // A phone's buttons still take their longest title ("GΩ", "20%").
        b->setMinimumWidth(phone ? 38 : 64);
        connect(b, &QPushButton::clicked, this, [this, b] { unitButtonPressed(b); });
        inputs->addWidget(b, row, col++);
        return b;
    };
    if (f.decl.unitTag) f.unit = makeButton(f.decl.unitTag, "unitButton");
    if (f.decl.eTag) f.e = makeButton(f.decl.eTag, "EButton");
    if (f.decl.tTag) f.t = makeButton(f.decl.tTag, "TButton");
    ++row;
    f.hint = new QLabel(page);
    f.hint->setObjectName(QStringLiteral("fieldHint%1").arg(k));
    f.hint->setWordWrap(true);
    f.hint->setTextFormat(Qt::PlainText);
    ohm::PageKit::showAsError(f.hint);
    f.hint->hide();
    inputs->addWidget(f.hint, row++, 1, 1, -1);
    if (f.decl.slider) {
        f.slider = new ohm::Slider(page);
        f.slider->setObjectName(QStringLiteral("slider%1").arg(k));
        connect(f.slider, &ohm::Slider::valueChanged, this, [this, k] { sliderValueChanged(k); });
        inputs->addWidget(f.slider, row++, 1, 1, 4);
    }
}

// What a field takes as it is typed or pasted.
void CalculatorScreen::filterField(Field& f, int k) {
    const KeyboardClass kind = f.decl.keyboard;
    ohm::TextField* field = f.text;
    // The text before the change: typed keys reach the filter when the
    // field already shows the new text, the keyboards before they change it.
    auto before = std::make_shared<QString>();
    // (Read from the field: a refused edit's late signal still carries the refused text.)
    connect(field, &QLineEdit::textChanged, this, [before, field] { *before = field->text(); });
    field->setChangeFilter([this, kind, before, k](int start, int length, const QString& replacement) {
        bool resultEditing = false;
        for (const auto& r : results_)
            if (r->text->hasFocus()) resultEditing = true;
        if (readsNotation(k)) {
            // A typed key always stands (the field says when its text
            // cannot be read); a paste is taken whole or not at all.
            pasted_ = 0;
            if (resultEditing) return false;
            if (replacement.size() <= 1) return true;
            QString after = *before;
            after.replace(std::clamp(start, 0, int(after.size())), std::max(0, length), replacement);
            const bool takes = acceptsTyped(k, after);
            // A refused paste says why where it can (a number past a double's range, a gauge too thin).
            refusedPaste_ = takes ? QString() : refusalOf(k, after);
            pasted_ = takes ? k : 0;
            return takes;
        }
        if (kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) {
            // Codes and other bases: letters and digits; the keyboard's mode narrows them.
            static const QRegularExpression code(QStringLiteral("^[0-9A-Za-z.]*$"));
            return !resultEditing && code.match(replacement).hasMatch();
        }
        return acceptsFieldChange(*before, start, length, replacement, resultEditing,
                                  kind == KeyboardClass::MainMinus);
    });
}

// A field's editing events: each edit read and reported, Enter moving on.
void CalculatorScreen::connectField(Field& f, int k) {
    connect(f.text, &ohm::TextField::editingChanged, this, [this, k] {
        // The field took an edit: what the hint said of it no longer holds.
        if (hintField_ == k && inputHint_ && !inputHint_->isHidden()) {
            inputHint_->hide();
            hintTimer_->stop();
        }
        if (!readsNotation(k)) return editingChanged();
        Report report(this);
        // A paste ends its edit: the text and the unit button show the value kept.
        const bool pasted = std::exchange(pasted_, 0) == k;
        readTypedField(k, pasted);
        report.calculate();
    });
    connect(f.text, &ohm::TextField::editingDidBegin, this, [this, k] { textFieldDidBeginEditing(k); });
    connect(f.text, &ohm::TextField::editingDidEnd, this, [this, k] { textFieldDidEndEditing(k); });
    // Enter ends this field's editing and goes on to the next field (the
    // last one keeps the focus), so the keyboard user is never dropped.
    connect(f.text, &QLineEdit::returnPressed, this, [this, k] {
        Report report(this);
        if (readsNotation(k)) readTypedField(k, true);
        auto* t = textField(k);
        auto* next = textField(k + 1);
        if (next && next->isEnabled()) {
            t->resignFirstResponder();
            next->becomeFirstResponder();
            next->selectAll();
        } else {
            t->selectAll();
        }
    });
}
