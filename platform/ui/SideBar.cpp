#include "platform/ui/SideBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/Animations.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/SharedIcons.h"

namespace ohm {

SideBar::SideBar(const QList<Item>& items, bool fromRight)
    : QWidget(nullptr), items_(items), panel_(new QWidget(this)), fromRight_(fromRight) {
    setAttribute(Qt::WA_NoMousePropagation);
    panel_->setAutoFillBackground(true);
    QPalette pal = panel_->palette();
    // Opaque: a see-through panel let the fields below show through its items.
    pal.setColor(QPalette::Window, QColor(30, 30, 30));
    pal.setColor(QPalette::ButtonText, Qt::white);
    panel_->setPalette(pal);
    auto* l = new QVBoxLayout(panel_);
    l->setContentsMargins(8, 20, 8, 20);
    l->setSpacing(12);
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QToolButton(panel_);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setText(items_[i].text);
        const QString name = items_[i].name.isEmpty() ? items_[i].text : items_[i].name;
        b->setToolTip(name);
        b->setAccessibleName(name);
        if (!items_[i].icon.isNull()) b->setIcon(ohm::SharedIcons::ofPicture(items_[i].icon));
        b->setIconSize(QSize(40, 40));
        b->setMinimumWidth(panelWidth_ - 16);
        // Its own colours in every appearance: the style's hover panel is light
        // in the light one, which left white text on white.
        b->setStyleSheet("QToolButton { color: white; background: transparent; border: none; border-radius: 6px; padding: 4px; }"
                         " QToolButton:hover { background: rgba(255, 255, 255, 40); }"
                         " QToolButton:pressed { background: rgba(255, 255, 255, 70); }");
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (!closing_ && didTapItemAtIndex) didTapItemAtIndex(i);
        });
        l->addWidget(b);
        itemWidgets_.push_back(b);
    }
    l->addStretch();
    hide();
}

QWidget* SideBar::itemWidget(int i) const { return i >= 0 && i < itemWidgets_.size() ? itemWidgets_[i] : nullptr; }

QRect SideBar::panelRect(bool in) const {
    const int x = fromRight_ ? (in ? width() - panelWidth_ : width()) : (in ? 0 : -panelWidth_);
    return QRect(x, 0, panelWidth_, height());
}

void SideBar::showIn(QWidget* over, bool animated, std::function<void()> completion) {
    if (!over || closing_) return;
    QWidget* win = over->window();
    setParent(win);
    setGeometry(win->rect());
    win->installEventFilter(this);
    raise();
    show();
    KeyNavigation::registerOverlay(this, [this] { dismiss(true); }, [this] { return !closing_; });
    slide(true, animated, std::move(completion));
}

void SideBar::dismiss(bool animated, std::function<void()> completion) {
    if (closing_) return;
    closing_ = true;
    slide(false, animated, [this, completion = std::move(completion)] {
        hide();
        if (completion) completion();
        deleteLater();
    });
}

void SideBar::slide(bool in, bool animated, std::function<void()> done) {
    if (!animated) {
        panel_->setGeometry(panelRect(in));
        if (done) done();
        return;
    }
    auto* anim = new QPropertyAnimation(panel_, "geometry", this);
    anim->setDuration(Animations::clampInterval(0.3));
    anim->setStartValue(panelRect(!in));
    anim->setEndValue(panelRect(in));
    anim->setEasingCurve(QEasingCurve::OutCubic);
    if (done) connect(anim, &QPropertyAnimation::finished, this, std::move(done));
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void SideBar::mousePressEvent(QMouseEvent* e) {
    if (!panel_->geometry().contains(e->position().toPoint())) dismiss(true);
}

void SideBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 80));
}

bool SideBar::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        panel_->setGeometry(panelRect(!closing_));
    }
    return false;
}

}  // namespace ohm
