#include "platform/ui/MeasuredLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
#include <list>

namespace ohm {

using Key = MeasuredLabel::Asked;

bool MeasuredLabel::Asked::operator==(const Asked& o) const {
    return question == o.question && format == o.format && align == o.align && margin == o.margin &&
           indent == o.indent && wrap == o.wrap && contents == o.contents && text == o.text && sheet == o.sheet &&
           font == o.font;
}

// Compared, not formatted: a label set on every key asks on every key. The
// hash leaves the look out, which rarely differs between two of one text
// and costs more to hash than the text.
size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.question); }

namespace {

// The answers; the least recently used go first.
struct Answers {
    static constexpr size_t kMost = 256;
    std::list<std::pair<Key, QSize>> order;
    QHash<Key, std::list<std::pair<Key, QSize>>::iterator> index;

    const QSize* find(const Key& k) {
        auto it = index.find(k);
        if (it == index.end()) return nullptr;
        order.splice(order.begin(), order, *it);
        return &(*it)->second;
    }
    void keep(const Key& k, QSize s) {
        order.emplace_front(k, s);
        index.insert(k, order.begin());
        if (order.size() > kMost) {
            index.remove(order.back().first);
            order.pop_back();
        }
    }
};
Answers& answers() {
    static Answers a;
    return a;
}

Key keyOf(const QLabel* l, int question) {
    return {l->font(),     int(l->textFormat()),    int(l->alignment()), l->margin(), l->indent(), question,
            l->contentsMargins(), l->wordWrap(), l->styleSheet(), l->text()};
}

// keyOf(l, k.question) == k, without copying the label's look.
bool asks(const QLabel* l, const Key& k) {
    // The text first: what changes from one key to the next.
    return k.text == l->text() && k.format == int(l->textFormat()) && k.align == int(l->alignment()) &&
           k.margin == l->margin() && k.indent == l->indent() && k.wrap == l->wordWrap() &&
           k.contents == l->contentsMargins() && k.sheet == l->styleSheet() && k.font == l->font();
}

template <class F>
QSize answer(const Key& k, F ask) {
    if (const QSize* s = answers().find(k)) return *s;
    const QSize s = ask();
    answers().keep(k, s);
    return s;
}

// A picture's size is not in the key: such a label is asked every time.
bool showsText(const QLabel* l) { return l->pixmap().isNull() && !l->movie(); }

template <class F>
QSize answer(const QLabel* l, int question, Key& last, QSize& lastAnswer, F ask) {
    if (!showsText(l)) return ask();
    if (last.question == question && asks(l, last)) return lastAnswer;
    Key k = keyOf(l, question);
    lastAnswer = answer(k, ask);
    last = std::move(k);
    return lastAnswer;
}
}  // namespace

QSize MeasuredLabel::sizeHint() const {
    return answer(this, -1, hinted_, hint_, [this] { return QLabel::sizeHint(); });
}

QSize MeasuredLabel::minimumSizeHint() const {
    return answer(this, -2, minimum_, least_, [this] { return QLabel::minimumSizeHint(); });
}

int MeasuredLabel::heightForWidth(int width) const {
    if (width < 0 || !showsText(this)) return QLabel::heightForWidth(width);
    return answer(keyOf(this, width), [this, width] { return QSize(width, QLabel::heightForWidth(width)); }).height();
}

MeasuredLabel::~MeasuredLabel() = default;

void MeasuredLabel::paintEvent(QPaintEvent* e) {
    if (!paintRich(e)) QLabel::paintEvent(e);
}

// A rich text as QLabel paints it, from a document of its own. QLabel sets
// the new text into its document and then its alignment, margin and width,
// each a layout of the whole text, on every paint of a new text, paints all
// of it however little shows, and its text control then asks for a second
// paint. Here the document takes its look first and the text last: one
// layout per text, and the lines outside the region are left out. A label
// the user can select in, reach links of with keys, or that carries a
// shortcut or a style sheet's palette is painted by QLabel.
bool MeasuredLabel::paintRich(QPaintEvent* e) {
    const Qt::TextFormat format = textFormat();
    if (format != Qt::RichText && !(format == Qt::AutoText && Qt::mightBeRichText(text()))) return false;
    if (!showsText(this) || buddy() || style()->inherits("QStyleSheetStyle") ||
        (textInteractionFlags() & ~Qt::TextInteractionFlags(Qt::LinksAccessibleByMouse)))
        return false;
    QRect cr = contentsRect();
    cr.adjust(margin(), margin(), -margin(), -margin());
    // QLabel's document rect: its alignment read with the text's own direction.
    const int align = int(QStyle::visualAlignment(Qt::LayoutDirectionAuto, alignment()));
    int m = indent();
    if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (m > 0) {
        if (align & Qt::AlignLeft) cr.setLeft(cr.left() + m);
        if (align & Qt::AlignRight) cr.setRight(cr.right() - m);
        if (align & Qt::AlignTop) cr.setTop(cr.top() + m);
        if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - m);
    }
    Key look = keyOf(this, cr.width());
    if (!painted_ || !(paintedFor_ == look)) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setUndoRedoEnabled(false);
        doc->setDefaultFont(font());
        doc->setDocumentMargin(0);
        QTextOption opt = doc->defaultTextOption();
        opt.setAlignment(QFlag(int(alignment())));
        opt.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        doc->setDefaultTextOption(opt);
        doc->setTextWidth(cr.width());
        doc->setHtml(text());
        painted_ = std::move(doc);
        paintedFor_ = std::move(look);
    }
    // Centred or at the bottom by the text's height, as QLabel places it.
    const qreal rh = painted_->documentLayout()->documentSize().height();
    qreal yo = 0;
    if (alignment() & Qt::AlignVCenter) yo = qMax((cr.height() - rh) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom) yo = qMax(cr.height() - rh, qreal(0));
    const QRect lr = QRectF(cr.x(), yo + cr.y(), cr.width(), cr.height()).toAlignedRect();

    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption opt;
    opt.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = opt.palette;
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    painter.translate(lr.topLeft());
    painter.setClipRect(lr.translated(-lr.x(), -lr.y()));
    context.clip = QRectF(e->rect().translated(-lr.topLeft()));
    painted_->documentLayout()->draw(&painter, context);
    return true;
}

}  // namespace ohm
