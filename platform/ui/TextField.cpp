// The editing widget: its input view, the change filter every edit asks,
// editing begun and ended, keys, the clear button and a result's copy menu.
#include "platform/ui/TextField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/InputPanel.h"

namespace ohm {

namespace {

// The single keys (with their modifiers) this platform binds the standard
// keys to that a line edit asks about: delete, the clipboard, undo, select
// all, the cursor moves and selections. QKeyEvent::matches looks a key up in
// those lists anew for each of them, some sixty for each key typed. Not the
// window's (open, find, back, zoom...): backspace alone is "back" here.
const std::vector<int>& standardKeys() {
    static const std::vector<int> keys = [] {
        std::vector<int> k;
        auto add = [&k](int from, int to) {
            for (int s = from; s <= to; ++s)
                for (const QKeySequence& q : QKeySequence::keyBindings(QKeySequence::StandardKey(s)))
                    if (q.count() == 1) k.push_back(q[0].toCombined());
        };
        add(QKeySequence::Delete, QKeySequence::Redo);
        add(QKeySequence::SelectAll, QKeySequence::SelectAll);
        add(QKeySequence::MoveToNextChar, QKeySequence::DeleteCompleteLine);
        std::sort(k.begin(), k.end());
        return k;
    }();
    return keys;
}

// A character or backspace with no modifier but Shift or the keypad's, bound
// to none of those: the line edit's own handling only types it (or deletes
// with it) once every match failed. The modifiers are those QLineEdit takes
// for plain typing, one at a time.
bool plainKey(const QKeyEvent* e) {
    const auto m = e->modifiers();
    if (m != Qt::NoModifier && m != Qt::ShiftModifier && m != Qt::KeypadModifier) return false;
    if (e->key() >= Qt::Key_Escape && e->key() != Qt::Key_Backspace) return false;
    // As QKeyEvent::matches forms the key it compares.
    const int combined = int((m | e->key()) & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier));
    return !std::binary_search(standardKeys().begin(), standardKeys().end(), combined);
}

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // textEdited comes before textChanged, so accepted_ still holds the text
    // before a user edit when userEdited() runs.
    connect(this, &QLineEdit::textEdited, this, &TextField::userEdited);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The clear button changes the text before it reports the edit.
        if (clearing_ && text().isEmpty()) return;
        if (!reverting_) accepted_ = text();
        fitShaping();
    });
    fitShaping();
    narrowUpdates();
}

void TextField::setClearButtonShown(bool on) {
    setClearButtonEnabled(on);
    if (!on) return;
    const QString name = Lang::text("Clear", "Leeren");
    for (QAction* a : findChildren<QAction*>(QStringLiteral("_q_qlineeditclearaction"), Qt::FindDirectChildrenOnly)) {
        a->setToolTip(name);
        connect(a, &QAction::triggered, this, [this] { clearing_ = !text().isEmpty(); });
    }
    for (QToolButton* b : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String("_q_qlineeditclearaction"))
            ohm::nameButton(b, name);
}

TextField::~TextField() {
    // No signals from a half-destroyed field; only give the view back.
    if (editing_) endEditing(false);
}

QWidget* TextField::inputView() const {
    if (!inputView_ && inputViewMaker_) std::exchange(inputViewMaker_, {})();
    return inputView_;
}

void TextField::setInputView(QWidget* view) {
    inputViewMaker_ = {};  // a view given is the field's: none is made for it any more
    if (view == inputView_) return;
    // While editing, the new view replaces the docked one at once.
    if (editing_) InputPanel::fieldDidEndEditing(this);
    inputView_ = view;
    if (editing_) InputPanel::fieldDidBeginEditing(this);
}

void TextField::setResultField(bool on) {
    resultField_ = on;
    // Read-only still lets the text be selected and copied.
    setReadOnly(on);
}

QString TextField::textInRange(int start, int length) const {
    const QString t = text();
    start = std::clamp(start, 0, int(t.size()));
    length = std::clamp(length, 0, int(t.size()) - start);
    return t.mid(start, length);
}

bool TextField::applyEdit(int start, int length, const QString& replacement) {
    if (isReadOnly()) return false;
    const QString t = text();
    start = std::clamp(start, 0, int(t.size()));
    length = std::clamp(length, 0, int(t.size()) - start);
    if (filter_ && !filter_(start, length, replacement)) {
        emit editRefused(replacement);
        return false;
    }
    QString next = t;
    next.replace(start, length, replacement);
    if (next == t) return true;
    setText(next);
    setCursorPosition(start + int(replacement.size()));
    emit editingChanged();
    return true;
}

void TextField::insertText(const QString& s) {
    if (hasSelectedText()) {
        applyEdit(selectionStart(), int(selectedText().size()), s);
    } else {
        applyEdit(cursorPosition(), 0, s);
    }
}

void TextField::deleteBackward() {
    if (hasSelectedText()) {
        applyEdit(selectionStart(), int(selectedText().size()), QString());
        return;
    }
    const int c = cursorPosition();
    if (c <= 0) return;
    const QString t = text();
    // A character outside the basic plane is two code units; delete both.
    const int n = (c >= 2 && t.at(c - 1).isLowSurrogate() && t.at(c - 2).isHighSurrogate()) ? 2 : 1;
    applyEdit(c - n, n, QString());
}

bool TextField::becomeFirstResponder() {
    if (!isEnabled()) return false;
    setFocus(Qt::OtherFocusReason);
    // Focus events wait for an active window; editing starts now regardless.
    if (!editing_) beginEditing();
    return true;
}

bool TextField::resignFirstResponder() {
    if (editing_) endEditing(true);
    if (hasFocus()) clearFocus();
    return true;
}

void TextField::beginEditing() {
    (void)inputView();  // made before it docks
    editing_ = true;
    emit editingDidBegin();
    // A begin handler may have ended the editing again.
    if (editing_) InputPanel::fieldDidBeginEditing(this);
}

void TextField::endEditing(bool notify) {
    editing_ = false;
    InputPanel::fieldDidEndEditing(this);
    if (notify) emit editingDidEnd();
}

bool TextField::event(QEvent* e) {
    // What the cursor shows: the focus moving restarts or ends its blink, a
    // drag over the field shows where it would drop.
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        cursorShown_ = false;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        dragging_ = true;
        break;
    case QEvent::DragLeave:
    case QEvent::Drop:
        dragging_ = false;
        break;
    default:
        break;
    }
    // Remember where an edit made by this event starts, to place the change
    // exactly when the filter is asked.
    switch (e->type()) {
    case QEvent::InputMethod: {
        // A text being composed shows past the cursor: repainted whole.
        const auto* im = static_cast<QInputMethodEvent*>(e);
        composing_ = !im->preeditString().isEmpty();
        for (const QInputMethodEvent::Attribute& a : im->attributes())
            if (a.type == QInputMethodEvent::Cursor) cursorHiddenByInput_ = a.length == 0;
        [[fallthrough]];
    }
    case QEvent::KeyPress:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
        editHint_ = hasSelectedText() ? selectionStart() : cursorPosition();
        selectionBefore_ = hasSelectedText() ? int(selectedText().size()) : 0;
        break;
    default:
        break;
    }
    // A plain key is one the line edit keeps from shortcuts unless it is
    // read-only; what it does for it, without asking every standard key.
    if (e->type() == QEvent::ShortcutOverride && plainKey(static_cast<QKeyEvent*>(e))) {
        if (!isReadOnly()) e->accept();
        return QWidget::event(e);
    }
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
        // The ground and frame are found again at the next paint, with the page painted under it.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        textStart_ = kUnknown;  // and where a text starts, from the line edit
        cursorWidthStyle_ = nullptr;
        break;
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        textStart_ = kUnknown;
        break;
    default:
        break;
    }
    if (!frameSheet_.isEmpty() && !settingSheet_ &&
        (e->type() == QEvent::StyleChange || e->type() == QEvent::ParentChange)) {
        if (!styleSheet().isEmpty() && styleSheet() != ownSheet_) takeBackFrame();
        else applyFrame();
    }
    const bool done = QLineEdit::event(e);
    // A font given by code or a parent, or a placeholder set before showing.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::Show) fitShaping();
    return done;
}

void TextField::userEdited(const QString& now) {
    clearing_ = false;
    if (reverting_) return;
    const QString old = accepted_;
    if (old == now) return;
    // The change as one replaced range: the common prefix (not beyond where
    // the edit started) and the common suffix are kept.
    const int minLen = int(std::min(old.size(), now.size()));
    int p = 0;
    while (p < minLen && old.at(p) == now.at(p)) ++p;
    p = std::min(p, std::max(0, editHint_));
    int s = 0;
    while (s < minLen - p && old.at(old.size() - 1 - s) == now.at(now.size() - 1 - s)) ++s;
    const int length = int(old.size()) - s - p;
    QString replacement = now.mid(p, now.size() - s - p);
    QString result = now;
    if (decimalComma_ && replacement.contains(QLatin1Char(','))) {
        replacement.replace(QLatin1Char(','), QLatin1Char('.'));
        result = old;
        result.replace(p, length, replacement);
    }
    if (isReadOnly() || (filter_ && !filter_(p, length, replacement))) {
        reverting_ = true;
        setText(old);
        // A refused key over a selection leaves it selected: the next key
        // replaces it instead of joining the old digits.
        if (selectionBefore_ > 0 && editHint_ + selectionBefore_ <= int(old.size()))
            setSelection(editHint_, selectionBefore_);
        else
            setCursorPosition(std::min(int(old.size()), p + length));
        reverting_ = false;
        accepted_ = old;
        if (!isReadOnly()) emit editRefused(replacement);
        return;
    }
    if (result != now) {
        reverting_ = true;
        setText(result);
        setCursorPosition(p + int(replacement.size()));
        reverting_ = false;
    }
    accepted_ = result;
    emit editingChanged();
    NotificationCenter::defaultCenter().post(kTextFieldTextDidChangeNotification, this);
}

void TextField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!editing_) beginEditing();
}

void TextField::focusOutEvent(QFocusEvent* e) {
    // A click on a key of the docked keyboard must not end the editing.
    QWidget* to = QApplication::focusWidget();
    if (to && inputView_ && to != this && inputView_->isAncestorOf(to)) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    QLineEdit::focusOutEvent(e);
    // Another window or a popup taking the focus for a while does not end it.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (editing_) endEditing(true);
}

QString TextField::textWithUnit() const {
    const QString unit = unitForCopy_ ? unitForCopy_().trimmed() : QString();
    if (text().isEmpty() || unit.isEmpty()) return text();
    return text() + QLatin1Char(' ') + unit;
}

void TextField::keyPressEvent(QKeyEvent* e) {
    if (resultField_ && unitForCopy_ && e->matches(QKeySequence::Copy) &&
        (!hasSelectedText() || selectedText() == text())) {
        QGuiApplication::clipboard()->setText(textWithUnit());
        e->accept();
        return;
    }
    // What the line edit does with a plain key once no standard key matched:
    // it types a printable character or deletes backwards, then restarts the
    // cursor's blink (as its key release does too).
    if (!isReadOnly() && echoMode() == QLineEdit::Normal && !completer() && plainKey(e)) {
        const QString t = e->text();
        const bool typed = e->key() != Qt::Key_Backspace && !t.isEmpty() && t.front().isPrint();
        if (typed || e->key() == Qt::Key_Backspace) {
            textRepainted_ = false;
            if (typed) insert(t);
            else backspace();
            e->accept();
            QKeyEvent release(QEvent::KeyRelease, e->key(), e->modifiers(), t);
            // The blink's restart asks for the cursor's columns again, which
            // a new text repaints already.
            const QSignalBlocker quiet(textRepainted_ ? control_ : nullptr);
            QLineEdit::keyReleaseEvent(&release);
            cursorShown_ = true;
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

// A key's release restarts the cursor's blink with the cursor shown.
void TextField::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    cursorShown_ = true;
}

bool TextField::eventFilter(QObject* watched, QEvent* e) {
    if (watched == control_ && e->type() == QEvent::Timer) cursorShown_ = false;
    return QLineEdit::eventFilter(watched, e);
}

void TextField::contextMenuEvent(QContextMenuEvent* e) {
    if (!resultField_ || !unitForCopy_) return QLineEdit::contextMenuEvent(e);
    QMenu menu(this);
    QAction* value = menu.addAction(Lang::text("Copy value", "Wert kopieren"));
    QAction* withUnit = menu.addAction(Lang::text("Copy value with unit", "Wert mit Einheit kopieren"));
    value->setEnabled(!text().isEmpty());
    withUnit->setEnabled(!text().isEmpty());
    connect(value, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(text()); });
    connect(withUnit, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(textWithUnit()); });
    emit contextMenuShown(&menu);
    menu.exec(e->globalPos());
}

}  // namespace ohm
