#pragma once
// A text field that can show a custom input view (a keyboard of ours) in
// place of the system keyboard, with a change filter and editing events.
//
// Notifications: a user edit (typing, pasting, cutting, the clear button)
// posts "UITextFieldTextDidChangeNotification" with the field as sender.
// insertText()/deleteBackward() do NOT post it: the keyboard that calls them
// posts it itself, once per key, after its own text rules ran. Both kinds of
// edit emit editingChanged(). While an input view is set, the InputPanel
// docks it and posts "UIKeyboardDidShowNotification" after it is shown.
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <optional>

class QMenu;

namespace ohm {

inline constexpr const char* kTextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";

struct TextFieldFrame;
struct NumberGlyphs;

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    // The custom keyboard shown while this field is edited (docked by the
    // InputPanel). Not owned; null gives the system keyboard.
    void setInputView(QWidget* view);
    // Makes the view when it is first needed (the field's editing begins, or
    // the view is asked for) by calling setInputView: a screen of many fields
    // opens without a keyboard for each.
    void setInputViewMaker(std::function<void()> make) { inputViewMaker_ = std::move(make); }
    QWidget* inputView() const;

    // Asked before every edit, by typing or by insertText/deleteBackward:
    // the range [start, start+length) of the current text would become
    // `replacement`. Returning false refuses the edit.
    using ChangeFilter = std::function<bool(int start, int length, const QString& replacement)>;
    void setChangeFilter(ChangeFilter f) { filter_ = std::move(f); }
    // The text a filter's range refers to: while a typed key is asked
    // about, text() already shows it.
    const QString& textBeforeEdit() const { return accepted_; }

    // Number fields: a "," typed or pasted is taken as the decimal point "."
    // (German keyboards and the keypad's decimal key type ",").
    void setDecimalComma(bool on) { decimalComma_ = on; }

    // Text-input operations the keyboards use; each honours the change filter.
    void insertText(const QString& text);  // at the cursor, replacing a selection
    void deleteBackward();                 // the selection, else the character before the cursor
    bool hasText() const { return !text().isEmpty(); }
    // The text of [start, start+length), clamped to the text.
    QString textInRange(int start, int length) const;

    bool isEditing() const { return editing_; }
    bool becomeFirstResponder();  // false when the field is disabled
    bool resignFirstResponder();

    // Shows a clear button while editing; clearing with it is a user edit.
    void setClearButtonShown(bool on);
    // setPalette, where a palette that changes the colours of text alone (a
    // warning colour given and taken back on every key across the end of a
    // range) repaints the text alone: Qt repaints the field, its side
    // buttons and the page under them for any new palette.
    void setTextPalette(const QPalette& palette);
    // A result field: read-only but selectable and copyable.
    void setResultField(bool on);
    bool isResultField() const { return resultField_; }
    // A result field's unit as it shows beside it: Ctrl+C then copies the
    // number with it ("4.71 kΩ", a selection of part of it as selected), and
    // the context menu offers "Copy value" and "Copy value with unit".
    void setUnitForCopy(std::function<QString()> unit) { unitForCopy_ = std::move(unit); }
    QString textWithUnit() const;

    // A frame a rule of its own draws ("QLineEdit { border: ...; border-radius:
    // ...; background: ...; }"), drawn once for the field's height and kept:
    // a field's text changes on every key, its rounded frame never. The field
    // keeps the border's width, so the text stands where it stood: by a style
    // of its own that draws the kept frame as the field's panel (one painter,
    // no sheet to look up), or under a sheet of an enclosing widget by a sheet
    // of its own with the widths alone. A sheet set over it afterwards (a rule
    // added) takes the frame's rule back.
    void setFrameSheet(const QString& sheet, int borderWidth);
    const QString& frameSheet() const { return frameSheet_; }
    // The text's colour where the field keeps its frame under an enclosing
    // sheet, whose colour would otherwise win over the field's palette (a
    // field marked out of range on the dark page); invalid: the sheets' own.
    void setTextColourUnderSheets(const QColor& colour);

signals:
    void editingDidBegin();
    void editingDidEnd();
    void editingChanged();  // the text changed by the user or a keyboard, not by setText
    void editRefused(const QString& replacement);  // the change filter said no to a user edit
    void contextMenuShown(QMenu* menu);             // a result field's copy menu, before it runs

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private Q_SLOTS:
    void updateText();
    void updateShown();
    void cursorMoved(int from, int to);
    void inputMoved();
    void textShown();

private:
    friend class TextFieldStyle;
    std::optional<QColor> frameGround(qreal dpr = 0);  // 0: the field's own ratio
    void drawFrame(QPainter& p);
    void applyFrame();
    QString ownSheet() const;
    bool framedByStyle() const { return framedByStyle_; }
    bool applyEdit(int start, int length, const QString& replacement);
    void beginEditing();
    void endEditing(bool notify);
    void userEdited(const QString& now);
    void fitShaping();
    void narrowUpdates();
    QRect textRect() const;
    std::optional<QPointF> numberAt(std::optional<NumberGlyphs>& glyphs);
    std::optional<QRect> numberRect() const;
    int cursorWidth() const;
    mutable const QStyle* cursorWidthStyle_ = nullptr;
    mutable int cursorWidth_ = 1;
    bool paintShown();
    void notePlacing();
    QFont lineHeightFor_;  // the font lineHeight_ is for
    int lineHeight_ = 0;
    QFont numberHeightFor_;  // the font numberHeight_ is for
    int numberHeight_ = 0, numberAscent_ = 0;
    // What the line edit's last paint placed its text for.
    bool placedByLineEdit_ = false;
    QString placedText_;
    std::optional<bool> placedFits_;  // whether it fit unscrolled, once asked
    QSize placedFor_;
    QFont placedFont_;
    int placedAlign_ = 0;
    std::optional<QRect> placedRect_;
    void takeBackFrame();
    QPointer<QWidget> inputView_;
    mutable std::function<void()> inputViewMaker_;
    ChangeFilter filter_;
    std::function<QString()> unitForCopy_;
    bool editing_ = false;
    bool resultField_ = false;
    bool reverting_ = false;
    bool decimalComma_ = false;
    bool shapedForGood_ = false;  // a result that has shown words
    int shownEnd_ = -1;           // where the text shown ends, when known
    bool spanned_ = false;        // a new text repainted the columns of it and the cursor
    bool textRepainted_ = false;  // a new text asked for its columns to repaint, the cursor's among them
    bool composing_ = false;      // an input method shows a text being composed
    // The line edit's cursor is known to show: a key restarted its blink,
    // and its blink timer has not run since (nor the focus moved).
    bool cursorShown_ = false;
    bool cursorHiddenByInput_ = false;  // an input method hid the cursor
    bool dragging_ = false;             // a drag over the field shows where it drops
    QObject* control_ = nullptr;        // the line edit's own editing object
    static constexpr int kUnknown = -(1 << 30);
    int textStart_ = kUnknown;    // where a text starts, from the text's rect
    QRect painting_;              // the rect the paint under way shows
    bool clearing_ = false;  // the clear button was pressed: its edit is the user's
    bool settingSheet_ = false;
    QString frameSheet_;     // the frame's rule, drawn from its picture
    QString ownSheet_;       // the sheet set with it under another sheet: the frame's widths alone
    QColor sheetTextColour_;  // its text colour there, if it has one of its own
    int borderWidth_ = 0;
    bool framedByStyle_ = false;  // drawn as the panel by the field's own style
    const TextFieldFrame* frame_ = nullptr;  // its picture, found for frameFor_ at frameDpr_
    QSize frameFor_;
    qreal frameDpr_ = 0;
    int frameGeneration_ = 0;
    QString accepted_;       // the text as of the last accepted change
    int editHint_ = 0;       // where a user edit started (cursor or selection start before it)
    int selectionBefore_ = 0;  // the length of the selection it replaced
};

}  // namespace ohm
