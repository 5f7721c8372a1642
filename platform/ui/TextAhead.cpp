#include "platform/ui/TextAhead.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>

#include "platform/ui/StartPictures.h"

namespace ohm::TextAhead {

struct Slot {
    QMutex lock;
    QWaitCondition ready;
    bool done = false;
    Text text;
    QImage picture;
};

namespace {
const char* const kWatcher = "ohmTextAheadWatcher";

// Paints the label's next paint from the slot's picture when it shows the label's text.
class Watcher : public QObject {
public:
    Watcher(QLabel* label, std::shared_ptr<Slot> slot) : QObject(label), slot_(std::move(slot)) {
        setObjectName(kWatcher);
        label->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* label = static_cast<QLabel*>(o);
        QImage picture;
        Text text;
        {
            QMutexLocker hold(&slot_->lock);
            while (!slot_->done) slot_->ready.wait(&slot_->lock);
            picture = std::move(slot_->picture);
            text = slot_->text;
        }
        const bool same = !picture.isNull() && textOf(label) == text;
        if (same) {
            QPainter p(label);
            p.drawImage(label->contentsRect().topLeft(), picture);
        }
        deleteLater();
        label->removeEventFilter(this);
        return same;
    }

private:
    std::shared_ptr<Slot> slot_;
};

void finish(Slot& slot, QImage picture, const Text& text) {
    QMutexLocker hold(&slot.lock);
    if (slot.done) return;
    slot.picture = std::move(picture);
    slot.text = text;
    slot.done = true;
    slot.ready.wakeAll();
}
}  // namespace

Text textOf(const QLabel* label) {
    Text t;
    const QString text = label->text();
    // Only what the label draws through the style's plain text.
    if (text.isEmpty() || text.isRightToLeft() || !label->pixmap().isNull() || label->frameWidth() != 0 ||
        label->margin() != 0 || label->indent() > 0 || !label->isEnabled() || label->buddy() ||
        label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) ||
        (label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return t;
    const QBrush pen = label->palette().brush(label->foregroundRole());
    if (pen.style() != Qt::SolidPattern) return t;
    t.text = text;
    t.font = label->font();
    t.size = label->contentsRect().size();
    t.flags = int(QStyle::visualAlignment(Qt::LeftToRight, label->alignment())) |
              (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
    t.colour = pen.color().rgba();
    return t;
}

std::shared_ptr<Slot> watch(QLabel* label) {
    unwatch(label);
    auto slot = std::make_shared<Slot>();
    // On a screen of more than one pixel a point the picture would not be the label's.
    if (label->devicePixelRatioF() != 1.0) giveUp(*slot);
    new Watcher(label, slot);
    return slot;
}

void unwatch(QLabel* label) {
    for (QObject* w : label->findChildren<QObject*>(kWatcher, Qt::FindDirectChildrenOnly)) {
        label->removeEventFilter(w);
        delete w;
    }
}

void draw(Slot& slot, const Text& text) {
    {
        QMutexLocker hold(&slot.lock);
        if (slot.done) return;
    }
    finish(slot, picture(text), text);
}

namespace {
QString keptKey(const Text& t) {
    return QStringLiteral("text/%1x%2/%3/%4/%5/")
               .arg(QString::number(t.size.width()), QString::number(t.size.height()), QString::number(t.flags),
                    QString::number(t.colour), t.font.toString()) +
           t.text;
}
}  // namespace

QImage picture(const Text& text) {
    if (text.text.isEmpty() || text.size.isEmpty()) return {};
    // As the style draws a label's text: the pen in the text's colour, over the pixels beneath.
    QImage picture(text.size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setFont(text.font);
    p.setPen(QPen(QBrush(QColor::fromRgba(text.colour)), 0));
    p.drawText(QRect(QPoint(0, 0), text.size), text.flags, text.text);
    p.end();
    StartPictures::made(keptKey(text), picture);
    return picture;
}

bool allFromLastStart(const std::vector<Shown>& shown) {
    std::vector<QImage> kept;
    for (const Shown& s : shown) {
        if (s.text.text.isEmpty() || s.label->devicePixelRatioF() != 1.0) return false;
        kept.push_back(StartPictures::find(keptKey(s.text)));
        if (kept.back().isNull() || kept.back().size() != s.text.size) return false;
    }
    for (size_t i = 0; i < shown.size(); ++i) finish(*watch(shown[i].label), std::move(kept[i]), shown[i].text);
    return true;
}

void giveUp(Slot& slot) { finish(slot, {}, {}); }

namespace {
std::function<bool(std::function<void()>)>& worker() {
    static std::function<bool(std::function<void()>)> post;
    return post;
}
}  // namespace

void setWorker(std::function<bool(std::function<void()>)> post) { worker() = std::move(post); }

void run(std::vector<std::shared_ptr<Slot>> pending, std::function<void()> work) {
    std::function<void()> job = [pending = std::move(pending), work = std::move(work)] {
        work();
        for (const auto& s : pending) giveUp(*s);
    };
    if (worker() && worker()(job)) return;
    QThreadPool::globalInstance()->start(std::move(job));
}

void drawAhead(QLabel* label) { drawAheadLater(label)(); }

std::function<void()> drawAheadLater(QLabel* label) {
    // Started once; a label's paint waits for its slot, so it is started at the latest when let go.
    struct Start {
        std::shared_ptr<Slot> slot;
        Text text;
        std::atomic<bool> started{false};
        void operator()() {
            if (started.exchange(true)) return;
            // A font of its own: drawn beside the worker's texts, not after
            // them, and before pictures already waiting for the pool.
            QThreadPool::globalInstance()->start([slot = slot, text = text] { draw(*slot, text); }, 1);
        }
        ~Start() { (*this)(); }
    };
    auto start = std::make_shared<Start>();
    start->text = textOf(label);
    start->slot = watch(label);
    return [start] { (*start)(); };
}

}  // namespace ohm::TextAhead
