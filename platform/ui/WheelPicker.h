#pragma once
// Several wheels side by side, each a column of text rows with one selected.
// didSelectRow reports the user's choices; a selection made by selectRow
// reports only when the caller asks for it.
#include <QList>
#include <QStringList>
#include <QWidget>

class QListWidget;

namespace ohm {

class WheelPicker : public QWidget {
    Q_OBJECT
public:
    explicit WheelPicker(QWidget* parent = nullptr);

    void setWheels(const QList<QStringList>& wheels);  // selects row 0 of each, silently
    // Replaces the rows of one wheel alone and selects `row` there (held
    // within the rows), silently; the other wheels keep theirs.
    void setRows(int wheel, const QStringList& rows, int row = 0);
    int numberOfWheels() const { return int(wheels_.size()); }
    int numberOfRows(int wheel) const;
    QString titleForRow(int row, int wheel) const;
    int selectedRow(int wheel) const;  // -1 for no such wheel
    // Rows beyond the wheel are held at its last row.
    void selectRow(int row, int wheel, bool animated, bool report = false);
    QListWidget* wheel(int i) const;

signals:
    void didSelectRow(int row, int wheel);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void centre(QListWidget* list, bool atCentre);
    QList<QListWidget*> wheels_;
    bool silent_ = false;
};

}  // namespace ohm
