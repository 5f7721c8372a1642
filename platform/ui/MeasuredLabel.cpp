#include "platform/ui/MeasuredLabel.h"

#include <QHash>
#include <QPixmap>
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

}  // namespace ohm
