#include "platform/ui/PageScroller.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace ohm {

namespace {
constexpr int kBar = 10;

QScrollBar* makeBar(Qt::Orientation o, QWidget* host) {
    auto* b = new QScrollBar(o, host);
    b->setObjectName(o == Qt::Horizontal ? "pageScrollHorizontal" : "pageScrollVertical");
    b->setStyleSheet(QStringLiteral(
        "QScrollBar { background: rgba(128, 128, 128, 40); border: none; margin: 0; }"
        " QScrollBar::handle { background: rgba(128, 128, 128, 190); border-radius: 4px; min-width: 30px;"
        " min-height: 30px; margin: 1px; }"
        " QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        " QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    b->setSingleStep(20);
    b->hide();
    return b;
}
}  // namespace

PageScroller::PageScroller(QWidget* host, QWidget* page)
    : QObject(host), host_(host), page_(page), h_(makeBar(Qt::Horizontal, host)), v_(makeBar(Qt::Vertical, host)) {
    connect(h_, &QScrollBar::valueChanged, this, [this] { apply(); });
    connect(v_, &QScrollBar::valueChanged, this, [this] { apply(); });
    host->installEventFilter(this);
}

void PageScroller::setPage(QWidget* page) {
    page_ = page;
    if (!page) {
        h_->hide();
        v_->hide();
    }
    h_->setValue(0);
    v_->setValue(0);
}

void PageScroller::place(const QRect& visible, const QSize& canvas) {
    if (!page_) return setPage(nullptr);
    visible_ = visible;
    canvas_ = canvas;
    // A bar takes room from the other direction, which may call for that bar too.
    bool needH = canvas.width() > visible.width();
    bool needV = canvas.height() > visible.height() - (needH ? kBar : 0);
    needH = canvas.width() > visible.width() - (needV ? kBar : 0);
    const int shownW = visible.width() - (needV ? kBar : 0);
    const int shownH = visible.height() - (needH ? kBar : 0);
    h_->setVisible(needH);
    v_->setVisible(needV);
    h_->setRange(0, std::max(0, canvas.width() - shownW));
    h_->setPageStep(std::max(1, shownW));
    v_->setRange(0, std::max(0, canvas.height() - shownH));
    v_->setPageStep(std::max(1, shownH));
    h_->setGeometry(visible.left(), visible.top() + shownH, shownW, kBar);
    v_->setGeometry(visible.left() + shownW, visible.top(), kBar, shownH);
    apply();
}

void PageScroller::apply() {
    if (!page_ || !host_) return;
    const int shownW = visible_.width() - (v_->isVisibleTo(host_) ? kBar : 0);
    const int shownH = visible_.height() - (h_->isVisibleTo(host_) ? kBar : 0);
    const int w = canvas_.width();
    const int h = std::max(canvas_.height(), shownH);
    const int x = w <= shownW ? visible_.left() + (shownW - w) / 2 : visible_.left() - h_->value();
    const int y = visible_.top() - (h > shownH ? v_->value() : 0);
    page_->setGeometry(x, y, w, h);
    h_->raise();
    v_->raise();
}

bool PageScroller::eventFilter(QObject* o, QEvent* e) {
    // Wheels that nothing inside took scroll the page up and down.
    if (o == host_ && e->type() == QEvent::Wheel && page_ && v_->isVisibleTo(host_)) {
        auto* w = static_cast<QWheelEvent*>(e);
        const QPoint d = w->pixelDelta().isNull() ? w->angleDelta() / 2 : w->pixelDelta();
        if (std::abs(d.y()) > std::abs(d.x())) {
            v_->setValue(v_->value() - d.y());
            return true;
        }
    }
    return false;
}

}  // namespace ohm
