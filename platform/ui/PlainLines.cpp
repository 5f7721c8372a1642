#include "platform/ui/PlainLines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ohm {

void PlainLines::layOut(const QString& t, const QFont& f, int wrap) {
    text = t;
    font = f;
    wrapWidth = wrap;
    QString shown = text;
    for (QChar& c : shown)
        if (c == u'\r') c = u' ';
        else if (c == u'\n') c = QChar::LineSeparator;
    layout.emplace(shown, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const QFontMetricsF fm(font);
    width = 0;
    reach = 0;
    const qreal leading = fm.leading();
    height = -leading;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(wrap < 0 ? 0x01000000 : wrap);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();  // unrounded, unlike height()
        width = std::max(width, line.naturalTextWidth());
        reach = std::max({reach, line.naturalTextWidth(), line.horizontalAdvance()});
    }
    layout->endLayout();
}

bool PlainLines::fitsUnbroken(int wrap) const {
    return layout && wrapWidth < 0 && wrap >= reach + QFontMetricsF(font).height();
}

void PlainLines::draw(QPainter& painter, const QRectF& r, int align) const {
    // The lines a paint lays out: up to the first that reaches the rect's bottom.
    int lines = 0;
    qreal w = 0, h = 0;
    while (lines < layout->lineCount()) {
        const QTextLine line = layout->lineAt(lines++);
        w = std::max(w, line.naturalTextWidth());
        h = line.y() + line.ascent() + line.descent();
        if (h >= r.height()) break;
    }
    qreal yoff = 0, xoff = 0;
    if (align & Qt::AlignBottom) yoff = r.height() - h;
    else if (align & Qt::AlignVCenter) yoff = (r.height() - h) / 2;
    if (align & Qt::AlignRight) xoff = r.width() - w;
    else if (align & Qt::AlignHCenter) xoff = (r.width() - w) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, w, h));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout->lineAt(i);
        const qreal advance = line.horizontalAdvance();
        xoff = 0;
        if (align & Qt::AlignRight) xoff = r.width() - advance;
        else if (align & Qt::AlignHCenter) xoff = (r.width() - advance) / 2;
        line.draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    }
    if (clip) painter.restore();
}

}  // namespace ohm
