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

// Keeps the pages of a window at the window's size.
class Follower : public QObject {
public:
    explicit Follower(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Resize)
            for (const auto& p : stacks().value(window_))
                if (p) p->setGeometry(window_->rect());
        return false;
    }

private:
    QWidget* window_;
};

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
    page->setGeometry(window->rect());
    page->loadViewIfNeeded();
    if (below) below->disappear(false);
    page->show();
    page->raise();
    page->appear(false);
}

void dismiss(ViewController* page, bool transition) {
    QWidget* window = page ? windowOf(page) : nullptr;
    if (!window) return;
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
