#include "platform/ui/StandingBars.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <optional>

#include "platform/ui/ImageOps.h"
#include "platform/ui/LastingPalette.h"

namespace ohm {

bool barShows(const QScrollBar* bar) { return bar->isVisible() && !bar->size().isEmpty(); }

namespace {

// Which bars take room.
struct BarRoom {
    bool h = false, v = false;
};

// The view fills its ground of one opaque colour itself, straight into the
// window's pixels where its paint goes there, storing only the pixels that
// change: as what the area shows grows and shrinks, the ground is laid again
// over much that it already covered.
class GroundViewport final : public QWidget {
public:
    GroundViewport() { stand(); }

    void fill(const QRegion& region) {
        HeldOverGround* held = std::exchange(heldBy_, nullptr);
        const QRegion where = std::exchange(heldWhere_, QRegion());
        if (!testAttribute(Qt::WA_OpaquePaintEvent)) return;  // Qt fills it
        const QColor ground = palette().color(backgroundRole());
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        if (std::optional<ImageOps::WindowPixels> to = device ? ImageOps::windowPixels(this, device, offset, sharedPainter()) : std::nullopt) {
            to->changesOnly = true;
            QRegion rest = region;
            if (held) {
                // Where the child just was, over what it drew alone.
                if (const QRegion part = region & where; !part.isEmpty() && held->layGround(*to, part)) rest -= part;
            }
            for (const QRect& r : rest) ImageOps::fillOpaque(*to, r, ground.rgb());
            return;
        }
        QPainter p(this);
        for (const QRect& r : region) p.fillRect(r, ground);
    }

    void hold(const QRegion& where, HeldOverGround* by) {
        heldWhere_ = by ? where : QRegion();
        heldBy_ = by;
    }

protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::PaletteChange) stand();
        QWidget::changeEvent(e);
    }

private:
    QRegion heldWhere_;
    HeldOverGround* heldBy_ = nullptr;

    // Any other ground Qt fills, as for its own view.
    void stand() {
        const QBrush b = palette().brush(backgroundRole());
        const bool plain = b.style() == Qt::SolidPattern && b.color().alpha() == 255;
        setAttribute(Qt::WA_OpaquePaintEvent, plain);
        setAutoFillBackground(!plain);
    }
};

class StandingBarsArea : public QScrollArea {
public:
    explicit StandingBarsArea(QWidget* parent) : QScrollArea(parent) {
        setViewport(new GroundViewport);
        setFrameShape(QFrame::NoFrame);
        // Qt places no bar of its own: its boxes stay hidden, and the view
        // and the bars are placed here where Qt would place them.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        stand(Qt::Horizontal);
        stand(Qt::Vertical);
    }

    // As with each bar in its box, which Qt measures for the area.
    QSize minimumSizeHint() const override {
        const QSize h = horizontalScrollBar()->sizeHint(), v = verticalScrollBar()->sizeHint();
        const int frame = 2 * frameWidth();
        return {h.width() + v.width() + frame, v.height() + h.height() + frame};
    }

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Paint:
            paintCorner(static_cast<QPaintEvent*>(e));
            return true;
        // Where Qt lays out its view and bars, it places the view and the bars.
        case QEvent::Resize:
            placeBars();
            return true;
        case QEvent::StyleChange:
        case QEvent::LayoutRequest: {
            // The bars' ranges for the view as it is, as Qt sets them then.
            QResizeEvent now(viewport()->size(), viewport()->size());
            QScrollArea::resizeEvent(&now);
            placeBars();
            return QFrame::event(e);
        }
        case QEvent::LayoutDirectionChange:
        case QEvent::ApplicationLayoutDirectionChange:
            placeBars();
            return QFrame::event(e);
        default:
            return QScrollArea::event(e);
        }
    }

    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::Paint) static_cast<GroundViewport*>(viewport())->fill(static_cast<QPaintEvent*>(e)->region());
        return QScrollArea::viewportEvent(e);
    }

    // The window's pointer as last seen by the program: where a bar comes
    // into room, whether it comes under the pointer.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == watched_.data()) {
            switch (e->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Enter:
            case QEvent::Wheel:
                pointer_ = static_cast<QSinglePointEvent*>(e)->globalPosition();
                break;
            case QEvent::Leave:
            case QEvent::DragEnter:
                pointer_.reset();
                break;
            default:
                break;
            }
            return false;
        }
        return QScrollArea::eventFilter(watched, e);
    }

private:
    QPointer<QWindow> watched_;
    // Asked of the window system once, then followed: it moves only with
    // the window's events.
    mutable std::optional<QPointF> pointer_;
    bool placing_ = false;

    void stand(Qt::Orientation o) {
        QScrollBar* bar = lastingScrollBar(o);
        if (o == Qt::Horizontal) setHorizontalScrollBar(bar);
        else setVerticalScrollBar(bar);
        bar->setParent(this);  // out of the box Qt shows and hides
        bar->setGeometry(QRect());
        bar->show();
        // A new range, outside a placing of the bars, places them again
        // from the event loop, as Qt would.
        disconnect(bar, SIGNAL(rangeChanged(int, int)), this, SLOT(_q_showOrHideScrollBars()));
        connect(bar, &QScrollBar::rangeChanged, this, [this] { placeBars(); }, Qt::QueuedConnection);
        readAsStanding(bar);
    }

    static void readAsStanding(QScrollBar* bar);

    static bool needs(int range, const QScrollBar* bar) { return range > 0 && !bar->sizeHint().isEmpty(); }
    static int range(const QScrollBar* bar) { return bar->maximum() - bar->minimum(); }

    // As Qt lays out its view and bars: a bar takes room where its range
    // is not empty, and where that gives room to one and not the other,
    // the other is asked again with the ranges the view then has.
    void placeBars() {
        if (placing_) return;
        placing_ = true;
        watchPointer();
        QScrollBar *h = horizontalScrollBar(), *v = verticalScrollBar();
        BarRoom room{needs(range(h), h), needs(range(v), v)};
        if (room.h != room.v) {
            QSize ranges(range(h), range(v));
            if (widget() && !widgetResizable()) {
                ranges = rangesFor(room);
            } else {
                give(room);
                ranges = QSize(range(h), range(v));
            }
            room = {room.h || needs(ranges.width(), h), room.v || needs(ranges.height(), v)};
        }
        give(room);
        placing_ = false;
    }

    // The ranges Qt gives the bars of a view with room for bars r: none
    // where what it shows fits the area without them.
    QSize rangesFor(BarRoom r) const {
        const QSize most = maximumViewportSize(), shown = widget()->size();
        if (most.expandedTo(shown) == most) return {0, 0};
        const QSize view = QRect(contentsRect().topLeft(), corner(r) - QPoint(1, 1)).size();
        return {std::max(0, shown.width() - view.width()), std::max(0, shown.height() - view.height())};
    }

    QSize extents() const {
        return {verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()};
    }
    // Where the view and the bars meet.
    QPoint corner(BarRoom r) const {
        const QSize ext = extents();
        return contentsRect().bottomRight() + QPoint(1, 1) - QPoint(r.v ? ext.width() : 0, r.h ? ext.height() : 0);
    }
    QRect visual(const QRect& r) const { return QStyle::visualRect(layoutDirection(), rect(), r); }

    void give(BarRoom r) {
        const QRect c = contentsRect();
        const QPoint at = corner(r);
        const QRect view = visual(QRect(c.topLeft(), at - QPoint(1, 1)));
        if (viewport()->geometry() != view) viewport()->setGeometry(view);
        place(horizontalScrollBar(), r.h ? visual(QRect(QPoint(c.left(), at.y()), QPoint(at.x() - 1, c.bottom()))) : QRect());
        place(verticalScrollBar(), r.v ? visual(QRect(QPoint(at.x(), c.top()), QPoint(c.right(), at.y() - 1))) : QRect());
    }

    void place(QScrollBar* bar, const QRect& to) {
        if (bar->geometry() == to) return;
        const bool comes = bar->size().isEmpty() && !to.isEmpty();
        const bool goes = !bar->size().isEmpty() && to.isEmpty();
        if (comes && mayMeetPointer(bar, to)) {
            // Shown again, as Qt shows its box: Qt finds what the pointer is over.
            bar->hide();
            bar->setGeometry(to);
            bar->show();
        } else {
            bar->setGeometry(to);
        }
        if ((comes || goes) && QAccessible::isActive()) {
            QAccessibleEvent told(bar, comes ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&told);
        }
    }

    // A bar coming into room under the pointer, which was last over the
    // area, or a bar the pointer had left unnoticed as it went.
    bool mayMeetPointer(const QScrollBar* bar, const QRect& to) const {
        if (!underMouse()) return false;
        if (bar->underMouse()) return true;
        if (!pointer_) pointer_ = QPointF(QCursor::pos());
        return to.contains(mapFromGlobal(*pointer_).toPoint());
    }

    void watchPointer() {
        QWindow* w = window()->windowHandle();
        if (w == watched_.data()) return;
        if (watched_) watched_->removeEventFilter(this);
        pointer_.reset();
        watched_ = w;
        if (w) w->installEventFilter(this);
    }

    void paintCorner(QPaintEvent* e) {
        const bool both = barShows(horizontalScrollBar()) && barShows(verticalScrollBar());
        // Without a frame, nothing of its own but the corner between two bars.
        if (!both && frameShape() == QFrame::NoFrame) return;
        if (both) {
            QStyleOption option;
            option.initFrom(this);
            option.rect = visual(QRect(corner({true, true}), extents()));
            QPainter p(this);
            style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &option, &p, this);
        }
        QFrame::paintEvent(e);
    }
};

// A bar without room is no more to a screen reader than a hidden one.
class StandingBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StandingBarAccessible(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!barShows(bar())) s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(object()); }
};

QAccessibleInterface* standingBarAccessible(const QString&, QObject* o) {
    auto* bar = qobject_cast<QScrollBar*>(o);
    return bar && dynamic_cast<StandingBarsArea*>(bar->parentWidget()) ? new StandingBarAccessible(bar) : nullptr;
}

// Its own interface from its standing on, in place of one made before.
void StandingBarsArea::readAsStanding(QScrollBar* bar) {
    static const bool installed = (QAccessible::installFactory(standingBarAccessible), true);
    (void)installed;
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    if (iface && !dynamic_cast<StandingBarAccessible*>(iface)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        QAccessible::queryAccessibleInterface(bar);
    }
}

}  // namespace

QScrollArea* standingBarsArea(QWidget* parent) { return new StandingBarsArea(parent); }

bool fillsItsGround(const QWidget* viewport) {
    const auto* v = dynamic_cast<const GroundViewport*>(viewport);
    return v && v->testAttribute(Qt::WA_OpaquePaintEvent);
}

void holdOverGround(QWidget* viewport, const QRegion& where, HeldOverGround* by) {
    if (auto* v = dynamic_cast<GroundViewport*>(viewport)) v->hold(where, by);
}

}  // namespace ohm
