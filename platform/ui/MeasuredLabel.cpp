#include "platform/ui/MeasuredLabel.h"

#include <QHash>
#include <list>

namespace ohm {

namespace {
// Answers by look and the question (-1 size hint, -2 minimum, else the
// width); the least recently used go first.
struct Answers {
    static constexpr size_t kMost = 256;
    using Key = std::pair<QString, int>;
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

template <class F>
QSize answer(const QString& look, int question, F ask) {
    const Answers::Key k{look, question};
    if (const QSize* s = answers().find(k)) return *s;
    const QSize s = ask();
    answers().keep(k, s);
    return s;
}
}  // namespace

QString MeasuredLabel::look() const {
    const QMargins m = contentsMargins();
    return QString("%1|%2|%3|%4|%5|%6,%7,%8,%9|%10|")
               .arg(font().key())
               .arg(int(textFormat()))
               .arg(int(alignment()))
               .arg(margin())
               .arg(indent())
               .arg(m.left())
               .arg(m.top())
               .arg(m.right())
               .arg(m.bottom())
               .arg(wordWrap()) +
           styleSheet() + '|' + text();
}

QSize MeasuredLabel::sizeHint() const {
    return answer(look(), -1, [this] { return QLabel::sizeHint(); });
}

QSize MeasuredLabel::minimumSizeHint() const {
    return answer(look(), -2, [this] { return QLabel::minimumSizeHint(); });
}

int MeasuredLabel::heightForWidth(int width) const {
    if (width < 0) return QLabel::heightForWidth(width);
    return answer(look(), width, [this, width] { return QSize(width, QLabel::heightForWidth(width)); }).height();
}

}  // namespace ohm
