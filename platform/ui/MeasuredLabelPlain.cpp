// A plain text's paint and the columns it inks: where a new text set in
// place repaints.
#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/MeasuredLabelParts.h"
#include "platform/ui/PlainLines.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <optional>

namespace ohm {

using namespace labelparts;

// The lines a paint draws, where the columns they ink are known: all of an
// unwrapped text's, a wrapped one's while it stays on one line.
const PlainLines* MeasuredLabel::spannedLines(const QRect& cr) const {
    if (!wordWrap()) return &plainLines(-1);
    const PlainLines& p = plainLines(std::max(0, cr.width()));
    return p.laidOut() && p.lineCount() == 1 ? &p : nullptr;
}

QRect MeasuredLabel::textSpan() {
    if (!paintsPlain()) return {};
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const QRect cr = documentRect(this, align);
    const PlainLines* lines = spannedLines(cr);
    if (!lines) return {};
    const qreal reach = lines->reach;
    qreal from = cr.x();
    if (align & Qt::AlignRight) from = cr.x() + cr.width() - reach;
    else if (align & Qt::AlignHCenter) from = cr.x() + (cr.width() - reach) / 2;
    const int overhang = fontMetrics().height() / 2 + 1;
    return QRect(QPoint(int(std::floor(from)) - overhang, 0), QPoint(int(std::ceil(from + reach)) + overhang, height() - 1)) & rect();
}

namespace {
// Where `now` starts to paint otherwise than `before`: from the character
// before the first difference, and among letters from the start of their
// run (a ligature or a letter's contextual form changes with its neighbours).
qsizetype keptUpTo(const QString& now, const QString& before) {
    qsizetype k = 0;
    while (k < now.size() && k < before.size() && now[k] == before[k]) ++k;
    if (k > 0) --k;
    while (k > 0 && now[k].isLetter() && now[k - 1].isLetter()) --k;
    if (k > 0 && now[k].isLowSurrogate()) --k;
    return k;
}
}  // namespace

int MeasuredLabel::sameLeftOf(const QString& before) {
    if (!paintsPlain()) return 0;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    if (align & (Qt::AlignRight | Qt::AlignHCenter)) return 0;
    const QString& now = text();
    const auto oneLine = [](const QString& t) {
        return !t.contains(u'\n') && !t.contains(u'\r') && !t.contains(QChar::LineSeparator);
    };
    if (!oneLine(now) || !oneLine(before)) return 0;
    const qsizetype k = keptUpTo(now, before);
    if (k == 0) return 0;
    const QRect cr = documentRect(this, align);
    const PlainLines* p = spannedLines(cr);
    if (!p || !p->laidOut() || p->lineCount() != 1) return 0;
    const qreal x = cr.x() + p->cursorX(0, int(k));
    const int overhang = fontMetrics().height() / 2 + 1;
    return std::max(0, int(std::floor(x)) - overhang);
}

std::optional<MeasuredLabel::PaintedLines> MeasuredLabel::paintedLines() {
    if (!wordWrap() || !paintsPlain()) return std::nullopt;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const QRect cr = documentRect(this, align);
    const PlainLines& p = plainLines(std::max(0, cr.width()));
    if (!p.laidOut()) return std::nullopt;
    PaintedLines out{text(), p.boxes(QRectF(cr), align), {}, {}};
    for (int i = 0; i < int(out.boxes.size()); ++i) {
        const PlainLines::Line line = p.line(i);
        out.starts.push_back(line.start);
        out.lengths.push_back(line.length);
    }
    return out;
}

std::optional<QRegion> MeasuredLabel::changedSince(const PaintedLines& before) {
    const std::optional<PaintedLines> now = paintedLines();
    if (!now || now->boxes.empty() || now->boxes.size() != before.boxes.size()) return std::nullopt;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const bool left = !(align & (Qt::AlignRight | Qt::AlignHCenter));
    const QString &a = before.text, &b = now->text;
    const qsizetype k = keptUpTo(b, a);
    const PlainLines& p = plainLines(std::max(0, documentRect(this, align).width()));
    QRegion changed;
    for (size_t i = 0; i < now->boxes.size(); ++i) {
        const QRectF &was = before.boxes[i], &is = now->boxes[i];
        if (was.top() != is.top() || was.height() != is.height()) return std::nullopt;
        const int ws = before.starts[i], wl = before.lengths[i], ns = now->starts[i], nl = now->lengths[i];
        // The same characters after the same one, placed alike: painted alike.
        const bool same = was == is && QStringView(a).mid(ws, wl) == QStringView(b).mid(ns, nl) &&
                          (ws == 0) == (ns == 0) && (ws == 0 || a[ws - 1] == b[ns - 1]);
        if (same) continue;
        QRectF cols = was | is;
        // A line starting where it started keeps what it shares up to k.
        if (left && ws == ns && ns <= k && was.left() == is.left())
            cols.setLeft(std::max(cols.left(), is.left() + p.cursorX(int(i), int(k))));
        changed += inkAround(cols);
    }
    return changed;
}

// Room for a glyph's ink past its line's box, as for a span.
QRect MeasuredLabel::inkAround(const QRectF& cols) const {
    const qreal overhang = fontMetrics().height() / 2 + 1;
    return cols.adjusted(-overhang, -overhang / 2, overhang, overhang / 2).toAlignedRect() & rect();
}


void MeasuredLabel::plainMasksAhead() {
    if (!paintsPlain() || frameShape() != QFrame::NoFrame) return;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const QRect cr = documentRect(this, align);
    plainLines(wordWrap() ? std::max(0, cr.width()) : -1).takeMasksAhead(QRectF(cr), align);
}

bool MeasuredLabel::paintPlain(const QRect& exposed, const ImageOps::WindowPixels* filled) {
    if (!paintsPlain()) return false;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const QRect cr = documentRect(this, align);
    const QRectF r(cr);
    const PlainLines& p = plainLines(wordWrap() ? std::max(0, cr.width()) : -1);
    // The text's colour as a style option would give it (the palette of the
    // label's state), without the rest of the option.
    const QBrush& ink = palette().brush(foregroundRole());
    // Its glyphs straight into the window's pixels where its paint goes
    // there: the painter's setup was a fifth of a value's label repainted
    // on every key. A painter is made only for what it must draw.
    if (frameShape() == QFrame::NoFrame && ink.style() == Qt::SolidPattern && ink.color().alpha() == 255) {
        // Those the ground was filled in, found once.
        std::optional<ImageOps::WindowPixels> found;
        if (!filled) {
            QPoint offset;
            QPaintDevice* device = redirected(&offset);
            found = ImageOps::windowPixels(this, device, offset, sharedPainter());
        }
        if (const ImageOps::WindowPixels* to = filled ? filled : found ? &*found : nullptr) {
            std::optional<QPainter> painter;
            p.draw(*to, ink.color(), [&]() -> QPainter& {
                painter.emplace(this);
                painter->setPen(QPen(ink, painter->pen().widthF()));
                return *painter;
            }, r, align, exposed);
            return true;
        }
    }
    QPainter painter(this);
    // A frame of no shape draws nothing, after a style option filled and a style asked.
    if (frameShape() != QFrame::NoFrame) drawFrame(&painter);
    painter.setPen(QPen(ink, painter.pen().widthF()));
    p.draw(painter, r, align, exposed);
    return true;
}

}  // namespace ohm
