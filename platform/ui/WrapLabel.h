#pragma once
// A word-wrapped label that remembers its sizes: a layout asks a label the
// same questions several times while it settles, a page opened again asks
// them all over, and a long rich text (a table) lays itself out anew for
// every answer. The answers are kept per text, look and width.
#include <QLabel>

namespace ohm {

class WrapLabel : public QLabel {
public:
    explicit WrapLabel(const QString& text = {}, QWidget* parent = nullptr);
    explicit WrapLabel(QWidget* parent) : WrapLabel(QString(), parent) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    // What the sizes depend on besides the width.
    QString look() const;
};

}  // namespace ohm
