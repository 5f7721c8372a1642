#pragma once
// A text field that can show a custom input view (a keyboard of ours) in
// place of the system keyboard, with a change filter and editing events.
#include <QLineEdit>
#include <QPointer>
#include <functional>

namespace ohm {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    // The custom keyboard shown while this field is edited (docked by the
    // InputPanel). Not owned; null gives the system keyboard.
    void setInputView(QWidget* view);
    QWidget* inputView() const { return inputView_; }

    // Asked before every edit, by typing or by insertText/deleteBackward:
    // the range [start, start+length) of the current text would become
    // `replacement`. Returning false refuses the edit.
    using ChangeFilter = std::function<bool(int start, int length, const QString& replacement)>;
    void setChangeFilter(ChangeFilter f) { filter_ = std::move(f); }

    // Text-input operations the keyboards use; each honours the change filter.
    void insertText(const QString& text);  // at the cursor, replacing a selection
    void deleteBackward();
    bool hasText() const { return !text().isEmpty(); }

    bool isEditing() const { return editing_; }
    bool becomeFirstResponder();
    bool resignFirstResponder();

    // Shows a clear button while editing.
    void setClearButtonShown(bool on) { setClearButtonEnabled(on); }
    // A result field: read-only but selectable and copyable.
    void setResultField(bool on);

signals:
    void editingDidBegin();
    void editingDidEnd();
    void editingChanged();  // the text changed by the user or a keyboard, not by setText

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool applyEdit(int start, int length, const QString& replacement);
    QPointer<QWidget> inputView_;
    ChangeFilter filter_;
    bool editing_ = false;
};

}  // namespace ohm
