#include "platform/ui/MeasuredLabel.h"

#include <QHash>
#include <list>

namespace ohm {

namespace {
// What a label's sizes depend on, and the question (-1 size hint, -2 minimum,
// else the width). Compared, not formatted: a label set on every key asks
// on every key.
struct Key {
    QFont font;
    int format, align, margin, indent, question;
    QMargins contents;
    bool wrap;
    QString sheet, text;
    bool operator==(const Key& o) const {
        return question == o.question && format == o.format && align == o.align && margin == o.margin &&
               indent == o.indent && wrap == o.wrap && contents == o.contents && text == o.text &&
               sheet == o.sheet && font == o.font;
    }
};
size_t qHash(const Key& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.question, k.font, k.sheet, k.format, k.align, k.wrap);
}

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

template <class F>
QSize answer(const QLabel* l, int question, F ask) {
    const Key k = keyOf(l, question);
    if (const QSize* s = answers().find(k)) return *s;
    const QSize s = ask();
    answers().keep(k, s);
    return s;
}
}  // namespace

QSize MeasuredLabel::sizeHint() const {
    return answer(this, -1, [this] { return QLabel::sizeHint(); });
}

QSize MeasuredLabel::minimumSizeHint() const {
    return answer(this, -2, [this] { return QLabel::minimumSizeHint(); });
}

int MeasuredLabel::heightForWidth(int width) const {
    if (width < 0) return QLabel::heightForWidth(width);
    return answer(this, width, [this, width] { return QSize(width, QLabel::heightForWidth(width)); }).height();
}

}  // namespace ohm
