#pragma once
// What the label's sources share: the key of a size question, whether a
// label shows a text, and the rect QLabel lays its text out in. The label's
// sources include it, no other file.
#include <QPixmap>

#include "platform/ui/MeasuredLabel.h"

namespace ohm {

namespace labelparts {

inline MeasuredLabel::Asked keyOf(const QLabel* l, int question) {
    return {l->font(),     int(l->textFormat()),    int(l->alignment()), l->margin(), l->indent(), question,
            l->contentsMargins(), l->wordWrap(), l->styleSheet(), l->text()};
}

// A picture's size is not in the key: such a label is asked every time.
inline bool showsText(const QLabel* l) { return l->pixmap().isNull() && !l->movie(); }

// The rect a label's text is laid out in, as QLabel finds it: the contents
// less the margin, and the indent on the aligned sides.
inline QRect documentRect(const QLabel* l, int align) {
    QRect cr = l->contentsRect();
    const int margin = l->margin();
    cr.adjust(margin, margin, -margin, -margin);
    int m = l->indent();
    if (m < 0 && l->frameWidth()) m = l->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (m > 0) {
        if (align & Qt::AlignLeft) cr.setLeft(cr.left() + m);
        if (align & Qt::AlignRight) cr.setRight(cr.right() - m);
        if (align & Qt::AlignTop) cr.setTop(cr.top() + m);
        if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - m);
    }
    return cr;
}

}  // namespace labelparts

}  // namespace ohm
