#include "platform/ui/Popover.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

#include "platform/ui/Animations.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/ViewController.h"

namespace ohm {

namespace {
constexpr int kArrow = 12;  // arrow depth
constexpr int kMargin = 4;  // kept from the window's edges

std::vector<Popover*>& presentedPopovers() {
    static auto* all = new std::vector<Popover*>;  // never destroyed: popovers may outlive the statics
    return *all;
}
}  // namespace

void Popover::dismissAnchoredIn(const QWidget* view) {
    if (!view) return;
    const std::vector<Popover*> open = presentedPopovers();  // dismissing changes the list
    for (Popover* p : open) {
        const QWidget* a = p->anchorView_.data();
        if (a && (a == view || view->isAncestorOf(a)) && std::ranges::count(presentedPopovers(), p)) p->dismiss(false);
    }
}

Popover::Popover(QWidget* content, QWidget* parent)
    : QWidget(parent), content_(content), background_(palette().color(QPalette::Window)) {
    setContent(content);
    // A press inside that nothing takes must not reach the window behind,
    // where it would count as outside.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

void Popover::setContent(QWidget* content) {
    content_ = content;
    if (content_ && content_->parentWidget() != this) content_->setParent(this);
}

Popover::~Popover() {
    qApp->removeEventFilter(this);
    std::erase(presentedPopovers(), this);
}

QSize Popover::preferredContentSize() const {
    if (preferredSize_.isValid() && !preferredSize_.isEmpty()) return preferredSize_;
    if (auto* vc = qobject_cast<ViewController*>(content_.data()); vc && vc->preferredContentSize().isValid())
        return vc->preferredContentSize();
    return content_ ? content_->sizeHint().expandedTo(QSize(1, 1)) : QSize(100, 100);
}

void Popover::setBackgroundColour(const QColor& c) {
    background_ = c;
    update();
}

void Popover::presentFromRect(const QRect& rect, QWidget* view, Arrow arrow, bool animated) {
    if (!view) return;
    // A popover outlives no view it points at.
    if (anchorView_ != view) {
        disconnect(anchorGone_);
        anchorGone_ = connect(view, &QObject::destroyed, this, [this] { close(false, false); });
    }
    anchorView_ = view;
    anchorRect_ = rect;
    if (!presented_) {
        QWidget* had = view->window()->focusWidget();
        if (had && had != this && !isAncestorOf(had) && !returnFocus_) returnFocus_ = had;
    }
    arrow_ = arrow;
    if (parentWidget() != view->window()) setParent(view->window());
    auto* vc = qobject_cast<ViewController*>(content_.data());
    if (vc && !presented_) vc->beginAppearanceTransition(true, animated);
    place();
    raise();
    show();
    if (!presented_) {
        presented_ = true;
        presentedPopovers().push_back(this);
        // The window's keys first, so this filter, installed after them, sees a key before them.
        KeyNavigation::install();
        qApp->installEventFilter(this);
        // Escape is a click outside.
        KeyNavigation::registerOverlay(this, [p = QPointer<Popover>(this)] {
            if (p && p->presented_ && (!p->shouldDismiss || p->shouldDismiss())) p->close(true, true);
        }, [this] { return presented_; });
    }
    if (vc) vc->endAppearanceTransition();
    if (animated) Animations::fade(this, 0.0, 1.0, 0.2);
    // The keys start on the current choice, else on the first one; a field
    // being edited keeps the focus (and its keyboard) instead, and a content
    // that took the focus itself (a search box) keeps it.
    const QList<QAbstractButton*> buttons = focusableButtons();
    auto current = std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isChecked(); });
    QWidget* focus = window()->focusWidget();
    const bool contentChose = focus && content_ && content_->isAncestorOf(focus);
    if (!contentChose && !qobject_cast<QLineEdit*>(focus)) {
        if (current != buttons.end()) (*current)->setFocus(Qt::OtherFocusReason);
        else if (!buttons.isEmpty()) buttons.first()->setFocus(Qt::OtherFocusReason);
    }
}

void Popover::place() {
    QWidget* win = parentWidget();
    if (!win || !anchorView_) return;
    const QRect a(anchorView_->mapTo(win, anchorRect_.topLeft()), anchorRect_.size());
    const QSize c = preferredContentSize();
    const bool vertical = arrow_ == Arrow::Up;
    const bool horizontal = arrow_ == Arrow::Left || arrow_ == Arrow::Right;
    const QSize total(c.width() + (horizontal ? kArrow : 0), c.height() + (vertical ? kArrow : 0));
    QPoint tl;
    switch (arrow_) {
    case Arrow::Up: tl = QPoint(a.center().x() - total.width() / 2, a.bottom() + 1); break;
    case Arrow::Left: tl = QPoint(a.right() + 1, a.center().y() - total.height() / 2); break;
    case Arrow::Right: tl = QPoint(a.left() - total.width(), a.center().y() - total.height() / 2); break;
    case Arrow::None: tl = QPoint(a.center().x() - total.width() / 2, a.center().y() - total.height() / 2); break;
    }
    // Keep inside the window where the window is large enough.
    tl.setX(std::clamp(tl.x(), kMargin, std::max(kMargin, win->width() - total.width() - kMargin)));
    tl.setY(std::clamp(tl.y(), kMargin, std::max(kMargin, win->height() - total.height() - kMargin)));
    setGeometry(QRect(tl, total));
    if (content_) {
        const QPoint off(arrow_ == Arrow::Left ? kArrow : 0, vertical ? kArrow : 0);
        content_->setGeometry(QRect(off, c));
        content_->show();
    }
}

void Popover::dismiss(bool animated) { close(animated, false); }

void Popover::close(bool animated, bool report) {
    if (!presented_) return;
    presented_ = false;
    std::erase(presentedPopovers(), this);
    qApp->removeEventFilter(this);
    // The keys go on where they were, not on whatever follows in the chain.
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    if ((!focus || focus == this || isAncestorOf(focus)) && returnFocus_ && returnFocus_->isVisible() &&
        returnFocus_->isEnabled())
        returnFocus_->setFocus(Qt::OtherFocusReason);
    else if (focus && isAncestorOf(focus))
        focus->clearFocus();
    auto* vc = qobject_cast<ViewController*>(content_.data());
    if (vc) vc->beginAppearanceTransition(false, animated);
    auto finish = [this, vc = QPointer<ViewController>(vc)] {
        if (presented_) return;  // presented again meanwhile
        hide();
        if (vc) vc->endAppearanceTransition();
        deleteLater();  // closed is gone: nothing is left in the window
    };
    if (animated) {
        Animations::fade(this, 1.0, 0.0, 0.2, finish);
    } else {
        finish();
    }
    if (report && didDismiss) didDismiss();
}

// The content's buttons in reading order, for the arrow keys.
QList<QAbstractButton*> Popover::focusableButtons() const {
    QList<QAbstractButton*> out;
    if (!content_) return out;
    for (auto* b : content_->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(content_) && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) out << b;
    std::stable_sort(out.begin(), out.end(), [this](QAbstractButton* a, QAbstractButton* b) {
        const QPoint pa = a->mapTo(content_, QPoint()), pb = b->mapTo(content_, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return out;
}

bool Popover::moveFocus(int step) {
    const QList<QAbstractButton*> buttons = focusableButtons();
    if (buttons.isEmpty()) return false;
    const int at = int(buttons.indexOf(qobject_cast<QAbstractButton*>(QApplication::focusWidget())));
    const int next = at < 0 ? 0 : std::clamp(at + step, 0, int(buttons.size()) - 1);
    buttons[next]->setFocus(Qt::TabFocusReason);
    return true;
}

// The next choice after the focused one whose title starts with `typed`
// ("u" stands for "µ"); the same case first, then either.
bool Popover::jumpToTitle(const QString& typed) {
    const QList<QAbstractButton*> buttons = focusableButtons();
    if (buttons.isEmpty() || typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).isSpace()) return false;
    const QChar c = typed.at(0);
    auto starts = [&](QAbstractButton* b, Qt::CaseSensitivity cs) {
        const QString t = b->text().trimmed();
        if (t.isEmpty()) return false;
        const QChar first = t.at(0);
        if (QString(first).compare(QString(c), cs) == 0) return true;
        const bool micro = first == QChar(0x00B5) || first == QChar(0x03BC);
        return micro && (c == QLatin1Char('u') || (cs == Qt::CaseInsensitive && c == QLatin1Char('U')));
    };
    const int at = int(buttons.indexOf(qobject_cast<QAbstractButton*>(QApplication::focusWidget())));
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (int i = 1; i <= buttons.size(); ++i) {
            QAbstractButton* b = buttons[(std::max(at, -1) + i + buttons.size()) % buttons.size()];
            if (!starts(b, cs)) continue;
            b->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
}

bool Popover::eventFilter(QObject* o, QEvent* e) {
    if (presented_ && e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !(w == this || isAncestorOf(w))) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const int key = k->key();
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        // The arrow keys walk the choices of the popover under the focus.
        const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (step && (w == this || button)) return moveFocus(step);
        if (!button || mods != Qt::NoModifier) return false;
        // Enter or Space picks the focused choice at once.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (button->isEnabled()) button->click();
            return true;
        }
        return jumpToTitle(k->text());
    }
    if (presented_ && e->type() == QEvent::KeyRelease) {
        // Space was taken on the press: its release must not press again.
        auto* w = qobject_cast<QWidget*>(o);
        return w && qobject_cast<QAbstractButton*>(w) && isAncestorOf(w) &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space;
    }
    if (!presented_ || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick))
        return false;
    // Presses go to the widget under the pointer; one in this popover or in
    // another window (a dialog opened from it) is no outside click.
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != window() || w == this || isAncestorOf(w)) return false;
    if (shouldDismiss && !shouldDismiss()) return false;
    close(true, true);
    // The click only closes the popover; nothing under it is pressed.
    return true;
}

void Popover::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF body = rect();
    QPolygonF tip;
    const QPoint a = anchorView_ ? anchorView_->mapTo(parentWidget(), anchorRect_.center()) - pos() : QPoint();
    switch (arrow_) {
    case Arrow::Up:
        body.adjust(0, kArrow, 0, 0);
        tip << QPointF(a.x() - kArrow, kArrow) << QPointF(a.x(), 0) << QPointF(a.x() + kArrow, kArrow);
        break;
    case Arrow::Left:
        body.adjust(kArrow, 0, 0, 0);
        tip << QPointF(kArrow, a.y() - kArrow) << QPointF(0, a.y()) << QPointF(kArrow, a.y() + kArrow);
        break;
    case Arrow::Right:
        body.adjust(0, 0, -kArrow, 0);
        tip << QPointF(width() - kArrow, a.y() - kArrow) << QPointF(width(), a.y())
            << QPointF(width() - kArrow, a.y() + kArrow);
        break;
    case Arrow::None: break;
    }
    QPainterPath path;
    path.addRoundedRect(body, 8, 8);
    if (!tip.isEmpty()) {
        QPainterPath t;
        t.addPolygon(tip);
        path = path.united(t);
    }
    p.fillPath(path, background_);
    p.setPen(QPen(QColor(128, 128, 128, 160), 1));
    p.drawPath(path);
}

}  // namespace ohm
