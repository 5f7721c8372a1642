#pragma once
// A label that remembers its sizes: a layout asks a label the same
// questions several times while it settles, a page opened again asks them
// all over, and a rich text (a table, a subscript) lays itself out anew for
// every answer. The answers are kept per text, look and width.
#include <QLabel>

namespace ohm {

class MeasuredLabel : public QLabel {
public:
    explicit MeasuredLabel(const QString& text = {}, QWidget* parent = nullptr) : QLabel(text, parent) {}
    explicit MeasuredLabel(QWidget* parent) : MeasuredLabel(QString(), parent) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
};

// The same, word-wrapped.
class WrapLabel : public MeasuredLabel {
public:
    explicit WrapLabel(const QString& text = {}, QWidget* parent = nullptr) : MeasuredLabel(text, parent) { setWordWrap(true); }
    explicit WrapLabel(QWidget* parent) : WrapLabel(QString(), parent) {}
};

}  // namespace ohm
