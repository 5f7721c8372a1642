#pragma once
// A message with buttons and optional text fields. Non-blocking: show()
// returns at once; a button runs its handler, then the completion with the
// button's index, and the alert closes and deletes itself. It takes the
// app's appearance (dark or light) whatever window it stands over.
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace ohm {

class Alert : public QDialog {
    Q_OBJECT
public:
    enum class Style { Default, Cancel, Destructive };

    Alert(const QString& title, const QString& message, QWidget* parent = nullptr);

    // Pre-filled with `text`, or showing `placeholder` while empty.
    QLineEdit* addTextField(const QString& text = {}, const QString& placeholder = {});
    QPushButton* addButton(const QString& title, Style style = Style::Default,
                           std::function<void(Alert&)> handler = {});

    int textFieldCount() const { return int(fields_.size()); }
    QLineEdit* textField(int i) const;
    QString textOfField(int i) const;
    int buttonCount() const { return int(buttons_.size()); }
    QPushButton* button(int i) const;
    // A line under the text fields that says what became of what was typed
    // (a paste cut short); empty: none.
    void setFieldNote(const QString& text);
    QString fieldNote() const;

    // The button Enter answers with; a destructive one only when named here.
    void setDefaultButton(int i);
    QPushButton* defaultButton() const;

    std::function<void(int buttonIndex)> completion;

    // Shows the alert window-modally, the first text field focused.
    void present();

private:
    void pressed(int i);
    void applyLook();
    QLabel* message_;
    QVBoxLayout* fieldsBox_;
    QLabel* fieldNote_;
    QHBoxLayout* buttonsBox_;
    QList<QLineEdit*> fields_;
    QList<QPushButton*> buttons_;
    QList<std::function<void(Alert&)>> handlers_;
    bool done_ = false;
};

}  // namespace ohm
