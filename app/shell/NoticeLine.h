#pragma once
// Messages the user did not ask for (a store set aside, a file made again)
// in a band along the window's top edge: it never takes the focus, so keys
// typed as it comes up still reach the field they were meant for. An OK
// button takes it away; more messages join it.
#include <QWidget>

class QLabel;
class QPushButton;

namespace ohm {

class NoticeLine : public QWidget {
    Q_OBJECT
public:
    // Shows `text` in the window's line, made at the first message.
    static NoticeLine* tell(QWidget* window, const QString& text);
    QString text() const;
    QPushButton* okButton() const { return ok_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit NoticeLine(QWidget* window);
    void place();
    QLabel* label_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace ohm
