#include "platform/ui/ModalPopup.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

#include "platform/ui/Animations.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/ViewController.h"

namespace ohm {

ModalPopup::ModalPopup(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_NoMousePropagation);
    window->installEventFilter(this);
}

ModalPopup* ModalPopup::present(ViewController* content, QWidget* over, bool animated) {
    if (!content || !over) return nullptr;
    QWidget* win = over->window();
    QWidget* had = win->focusWidget();
    auto* popup = new ModalPopup(win);
    popup->returnFocus_ = had;
    popup->content_ = content;
    content->setParent(popup);
    content->beginAppearanceTransition(true, animated);
    popup->place();
    popup->raise();
    popup->show();
    content->show();
    content->setFocus();
    // Escape answers as the popup's own close button would, else just closes it.
    KeyNavigation::registerOverlay(popup, [p = QPointer<ModalPopup>(popup)] {
        if (!p || p->closing_) return;
        if (p->content_)
            for (auto* b : p->content_->findChildren<QAbstractButton*>())
                if (b->property(KeyNavigation::kEscapeProperty).toBool() && b->isVisible() && b->isEnabled())
                    return b->click();
        p->dismiss(true);
    }, [p = QPointer<ModalPopup>(popup)] { return p && !p->closing_; });
    if (animated) {
        Animations::fade(popup, 0.0, 1.0, 0.3, [c = QPointer<ViewController>(content)] {
            if (c) c->endAppearanceTransition();
        });
    } else {
        content->endAppearanceTransition();
    }
    return popup;
}

ModalPopup* ModalPopup::presentedOver(QWidget* w) {
    if (!w) return nullptr;
    for (auto* p : w->window()->findChildren<ModalPopup*>(Qt::FindDirectChildrenOnly))
        if (!p->closing_) return p;
    return nullptr;
}

ViewController* ModalPopup::content() const { return content_; }

void ModalPopup::place() {
    QWidget* win = parentWidget();
    if (!win) return;
    setGeometry(win->rect());
    if (!content_) return;
    QSize s = content_->preferredContentSize();
    if (!s.isValid() || s.isEmpty()) s = content_->sizeHint();
    s = s.boundedTo(win->size());
    QPoint at((win->width() - s.width()) / 2, (win->height() - s.height()) / 2);
    const QRect clear = keepClear_ ? keepClear_().intersected(win->rect()) : QRect();
    if (clear.isValid() && QRect(at, s).intersects(clear)) {
        // The side of the kept area with the most room that holds the popup.
        constexpr int kGap = 8;
        const QRect w = win->rect();
        const QRect sides[] = {QRect(QPoint(w.left(), clear.bottom() + 1), w.bottomRight()),
                               QRect(w.topLeft(), QPoint(w.right(), clear.top() - 1)),
                               QRect(QPoint(clear.right() + 1, w.top()), w.bottomRight()),
                               QRect(w.topLeft(), QPoint(clear.left() - 1, w.bottom()))};
        long best = -1;
        for (const QRect& side : sides) {
            if (side.width() < s.width() + 2 * kGap || side.height() < s.height() + 2 * kGap) continue;
            const long room = long(side.width()) * side.height();
            if (room <= best) continue;
            best = room;
            at = QPoint(side.left() + (side.width() - s.width()) / 2, side.top() + (side.height() - s.height()) / 2);
        }
    }
    content_->setGeometry(QRect(at, s));
}

void ModalPopup::setKeepClear(std::function<QRect()> area) {
    keepClear_ = std::move(area);
    place();
}

void ModalPopup::dismiss(bool animated, std::function<void()> completion) {
    if (closing_) return;
    closing_ = true;
    // The keys go on below, where they were, not on whatever follows in the chain.
    QWidget* focus = window()->focusWidget();
    if (focus && isAncestorOf(focus)) {
        if (returnFocus_ && returnFocus_->isVisible() && returnFocus_->isEnabled() && !isAncestorOf(returnFocus_))
            returnFocus_->setFocus(Qt::OtherFocusReason);
        else
            focus->clearFocus();
    }
    if (content_) content_->beginAppearanceTransition(false, animated);
    auto finish = [this, completion = std::move(completion)] {
        hide();
        if (content_) content_->endAppearanceTransition();
        if (completion) completion();
        deleteLater();
    };
    if (animated) {
        Animations::fade(this, 1.0, 0.0, 0.3, finish);
    } else {
        finish();
    }
}

bool ModalPopup::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) place();
    return false;
}

void ModalPopup::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 100));
}

}  // namespace ohm
