#include "app/hosts/PhonePresenter.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>

#include "platform/ui/Animations.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ViewController.h"

namespace ohm::PhonePresenter {

namespace {

using Stack = QList<QPointer<ViewController>>;

QHash<QWidget*, Stack>& stacks() {
    static QHash<QWidget*, Stack> s;
    return s;
}

void pageGone(QWidget* window, ViewController* page);

// Keeps the pages of a window at the window's size, and notices a page that
// was closed by other means (hidden by another presenter, or deleted).
class Follower : public QObject {
public:
    static constexpr const char* kName = "ohmPhonePresenterFollower";
    explicit Follower(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kName);
        window->installEventFilter(this);
    }
    void watch(ViewController* page) {
        page->installEventFilter(this);
        connect(page, &QObject::destroyed, this, [this, page] { pageGone(window_, static_cast<ViewController*>(page)); });
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Resize)
            for (const auto& p : stacks().value(window_))
                if (p) p->setGeometry(window_->rect());
        if (o != window_ && e->type() == QEvent::Hide && !e->spontaneous())
            pageGone(window_, static_cast<ViewController*>(o));
        return false;
    }

private:
    QWidget* window_;
};

// By name: without meta-object of its own, a typed findChild would answer any child.
Follower* followerOf(QWidget* window) {
    return dynamic_cast<Follower*>(window->findChild<QObject*>(Follower::kName, Qt::FindDirectChildrenOnly));
}

Stack& stackOf(QWidget* window) {
    auto& all = stacks();
    if (!all.contains(window)) {
        new Follower(window);
        QObject::connect(window, &QObject::destroyed, [window] { stacks().remove(window); });
    }
    Stack& s = all[window];
    s.removeAll(nullptr);
    return s;
}

// A page went without dismiss(): the page below it comes back.
void pageGone(QWidget* window, ViewController* page) {
    if (!stacks().contains(window)) return;
    Stack& s = stacks()[window];
    // A deleted page is already a null entry.
    const bool wasTop = !s.isEmpty() && (s.last() == page || s.last().isNull());
    const bool removed = s.removeAll(page) + s.removeAll(nullptr) > 0;
    if (removed && wasTop && !s.isEmpty()) s.last()->appear(false);
}

QWidget* windowOf(const ViewController* page) {
    for (auto it = stacks().begin(); it != stacks().end(); ++it)
        if (it.value().contains(const_cast<ViewController*>(page))) return it.key();
    return nullptr;
}

}  // namespace

void windowTransition(QWidget* window) {
    if (!window || !window->isVisible()) return;
    auto* shot = new QLabel(window);
    shot->setAttribute(Qt::WA_TransparentForMouseEvents);
    shot->setPixmap(window->grab());
    shot->setGeometry(window->rect());
    shot->show();
    shot->raise();
    Animations::fade(shot, 1.0, 0.0, 0.1, [shot] { shot->deleteLater(); });
}

void present(ViewController* page, QWidget* window, bool transition) {
    if (!page || !window) return;
    if (transition) windowTransition(window);
    Stack& s = stackOf(window);
    ViewController* below = s.isEmpty() ? nullptr : s.last().data();
    s.push_back(page);
    page->setParent(window);
    if (Follower* f = followerOf(window)) f->watch(page);
    page->setGeometry(window->rect());
    page->loadViewIfNeeded();
    if (below) below->disappear(false);
    page->show();
    page->raise();
    page->appear(false);
}

void dismiss(ViewController* page, bool transition) {
    if (!page) return;
    QWidget* window = windowOf(page);
    if (!window) {
        // Presented by another presenter: close it the same way.
        if (transition) windowTransition(page->window());
        page->disappear(false);
        page->hide();
        page->deleteLater();
        return;
    }
    if (transition) windowTransition(window);
    Stack& s = stackOf(window);
    // What lies over the page goes with it, topmost first.
    while (!s.isEmpty()) {
        QPointer<ViewController> top = s.takeLast();
        if (!top) continue;
        top->disappear(false);
        top->hide();
        top->deleteLater();
        if (top == page) break;
    }
    s.removeAll(nullptr);
    if (!s.isEmpty()) s.last()->appear(false);
}

ViewController* topPage(QWidget* window) {
    if (!window || !stacks().contains(window)) return nullptr;
    Stack& s = stackOf(window);
    return s.isEmpty() ? nullptr : s.last().data();
}

bool isPresented(const ViewController* page) { return page && windowOf(page) != nullptr; }

}  // namespace ohm::PhonePresenter
