#include "platform/ui/KeyNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <vector>

#include "platform/foundation/ScreenTimer.h"

namespace ohm::KeyNavigation {

namespace {

struct Entry {
    QPointer<QWidget> widget;
    std::function<void()> close;  // empty: widget is a button to press
    std::function<bool()> isOpen;  // false while an overlay closes: the key goes below it
    bool back = false;
};

// A ring around the widget that got the focus from the keyboard, in two
// tones so it shows on light and dark ground alike; widget style sheets
// cannot hide it. A click that moves the focus takes it away. It stands
// beside the widget in its parent, so it scrolls with it, is cut where the
// widget is, and what covers the widget (a sheet over the page) covers it.
class FocusRing : public QWidget {
public:
    static constexpr int kMargin = 3;

    void follow(QWidget* target) {
        if (target_) target_->removeEventFilter(this);
        target_ = target;
        if (!target || target->isWindow()) return hide();
        setParent(target->parentWidget());
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName("ohmFocusRing");
        target->installEventFilter(this);
        place();
    }
    QWidget* target() const { return target_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == target_) {
            switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show: place(); break;
            case QEvent::Hide: hide(); break;
            default: break;
            }
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(10, 132, 255), 2.5));
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        p.setPen(QPen(QColor(255, 255, 255, 220), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 4.5, 4.5);
    }

private:
    void place() {
        if (!target_ || parentWidget() != target_->parentWidget() || !target_->isVisible()) return hide();
        // Within the parent, which would cut it anyway: nothing stands past a page's edge.
        setGeometry(target_->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin) & parentWidget()->rect());
        show();
        // Just above the widget, under whatever its later siblings lay over it.
        stackUnder(target_);
        target_->stackUnder(this);
    }
    QPointer<QWidget> target_;
};

class Keys : public QObject {
public:
    QPointer<FocusRing> ring;

    std::vector<Entry> entries;  // oldest first

    static Keys& instance() {
        static Keys* keys = [] {
            auto* k = new Keys;
            qApp->installEventFilter(k);
            return k;
        }();
        return *keys;
    }

    void add(Entry e) {
        std::erase_if(entries, [&](const Entry& o) { return !o.widget || o.widget == e.widget; });
        entries.push_back(std::move(e));
    }

    // Runs the newest entry shown in `window` that `wanted` accepts.
    bool run(QWidget* window, bool backOnly) {
        if (!window) return false;
        std::erase_if(entries, [](const Entry& e) { return !e.widget; });
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            QWidget* w = it->widget;
            if (!w->isVisible() || w->window() != window || !w->isEnabled()) continue;
            // An open overlay covers the page's back button too.
            if (backOnly && it->close && (!it->isOpen || it->isOpen())) return false;
            if (backOnly && !it->back) continue;
            if (it->isOpen && !it->isOpen()) continue;
            if (backOnly || !it->close) {
                auto* b = qobject_cast<QAbstractButton*>(w);
                if (!b) continue;
                b->click();
                return true;
            }
            // An overlay covers the buttons below it: it closes, nothing else.
            auto close = it->close;
            close();
            return true;
        }
        return false;
    }

    void focusChanged(QWidget* w, QFocusEvent* f) {
        // Focus set by the program (OtherFocusReason) shows no ring until a key moves it.
        const bool byKeys = f->reason() == Qt::TabFocusReason || f->reason() == Qt::BacktabFocusReason ||
                            f->reason() == Qt::ShortcutFocusReason;
        if (byKeys && !w->isWindow()) {
            if (!ring) ring = new FocusRing;
            ring->follow(w);
        } else if (ring && f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason) {
            ring->follow(nullptr);
        }
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            if (auto* w = qobject_cast<QWidget*>(o)) focusChanged(w, static_cast<QFocusEvent*>(e));
            return false;
        }
        if (e->type() == QEvent::FocusOut && ring && ring->target() == o) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ring->follow(nullptr);
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisible()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        QWidget* window = w->window();
        if (qobject_cast<QDialog*>(window)) return false;  // dialogs keep their own keys
        if (k->key() == Qt::Key_Escape && mods == Qt::NoModifier) return escape(window);
        if (k->key() == Qt::Key_Left && mods == Qt::AltModifier) return back(window);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->hasFocus() && b->isEnabled()) {
                // Shown pressed for a moment, as animateClick does, but on our clock.
                b->setDown(true);
                ScreenTimer::once(b, 0.1, [b = QPointer<QAbstractButton>(b)] {
                    if (!b) return;
                    b->setDown(false);
                    b->click();
                });
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void install() { Keys::instance(); }

void registerOverlay(QWidget* overlay, std::function<void()> close, std::function<bool()> isOpen) {
    if (!overlay || !close) return;
    Keys::instance().add({overlay, std::move(close), std::move(isOpen), false});
}

void markEscapeButton(QAbstractButton* button, bool isBack) {
    if (!button) return;
    button->setProperty(kEscapeProperty, true);
    Keys::instance().add({button, {}, {}, isBack});
}

void unmarkEscapeButton(QAbstractButton* button) {
    if (!button) return;
    button->setProperty(kEscapeProperty, false);
    std::erase_if(Keys::instance().entries, [button](const Entry& e) { return e.widget == button && !e.close; });
}

bool escape(QWidget* window) { return Keys::instance().run(window, false); }
bool back(QWidget* window) { return Keys::instance().run(window, true); }

}  // namespace ohm::KeyNavigation
