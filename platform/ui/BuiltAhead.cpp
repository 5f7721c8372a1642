#include "platform/ui/BuiltAhead.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/PageKit.h"

namespace ohm {

namespace {
// The option a push button paints with, as it makes it.
struct ButtonOption : QPushButton {
    static QStyleOptionButton of(const QPushButton* b) {
        QStyleOptionButton o;
        (b->*&ButtonOption::initStyleOption)(&o);
        return o;
    }
};
}  // namespace

void drawButtonFramesAhead(const QWidget* page) {
    // The style keeps each frame it draws by size, state and look: drawn
    // here, the first paint takes it from there. Drawn on a pixel, as only
    // the style's own picture of it is wanted.
    QImage spot(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (const QPushButton* b : page->findChildren<QPushButton*>()) {
        // Other subclasses paint on their own.
        if ((typeid(*b) != typeid(QPushButton) && !dynamic_cast<const GroundKeptButton*>(b)) || b->size().isEmpty() ||
            !b->isVisibleTo(page))
            continue;
        const QStyleOptionButton o = ButtonOption::of(b);
        spot.setDevicePixelRatio(b->devicePixelRatioF());
        QPainter p(&spot);
        b->style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, b);
        // Its picture scaled, as the style asks for it.
        if (!o.icon.isNull()) {
            const QIcon::Mode mode = !(o.state & QStyle::State_Enabled) ? QIcon::Disabled
                                     : (o.state & QStyle::State_HasFocus) ? QIcon::Active
                                                                          : QIcon::Normal;
            (void)o.icon.pixmap(o.iconSize, b->devicePixelRatioF(), mode, (o.state & QStyle::State_On) ? QIcon::On : QIcon::Off);
        }
    }
}

namespace {
// Whether `a` paints under what it holds: a container that paints nothing
// is left out of a ground.
bool paintsGround(const QWidget* a) {
    return a->isWindow() || !PageKit::plainContainer(a) || a->autoFillBackground() || a->testAttribute(Qt::WA_StyledBackground);
}
QWidget* lowestPaintingAbove(const QWidget* w) {
    for (QWidget* a = w->parentWidget(); a; a = a->isWindow() ? nullptr : a->parentWidget())
        if (paintsGround(a)) return a;
    return nullptr;
}

// The ground over `area` of `under` (in its coordinates) as it and the
// widgets above it paint it, from the window down.
QImage groundOver(QWidget* under, const QRect& area, QImage::Format format) {
    QImage ground(area.size(), format);
    ground.fill(0);
    std::vector<QWidget*> above;
    for (QWidget* a = under; a; a = a->isWindow() ? nullptr : a->parentWidget())
        if (paintsGround(a)) above.push_back(a);
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        QWidget* a = *it;
        a->render(&ground, QPoint(), QRegion(QRect(under->mapTo(a, area.topLeft()), area.size())),
                  a->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    return ground;
}

// The widgets of one kind on a screen hiding ahead of its showing each asked
// the widgets above them to paint their ground, and each such paint walks
// the window's widgets first (most of the time a segmented control took to
// paint ahead). At the first of them, each widget above any of them paints
// once, over all of their places, on what those above it painted there; the
// grounds are kept until the event loop turns again.
struct SharedGrounds {
    struct Layer {
        QRegion places;  // in the widget's coordinates
        QRect area;      // what `ground` covers
        int members = 0;
        QImage ground;
    };
    QPointer<QWidget> root;
    const std::type_info* kind = nullptr;
    QImage::Format format = QImage::Format_Invalid;
    std::vector<const QWidget*> members;
    std::unordered_map<QWidget*, Layer> layers;  // kept in place as more are made

    // Only the places are written and read: the rest of a layer's pixels,
    // between places far apart, is never touched.
    const QImage& made(QWidget* a) {
        Layer& l = layers[a];
        if (!l.ground.isNull()) return l.ground;
        QWidget* below = a->isWindow() ? nullptr : lowestPaintingAbove(a);
        const QImage* under = below ? &made(below) : nullptr;
        const QPoint from = below ? a->mapTo(below, QPoint()) - layers.at(below).area.topLeft() : QPoint();
        // Standing on the same places, it paints on the pixels below, which
        // nothing else asks for.
        if (below && layers.at(below).members == l.members) {
            l.ground = std::move(layers.at(below).ground);
            a->render(&l.ground, QPoint(), l.places, QWidget::RenderFlags());
            return l.ground;
        }
        l.ground = QImage(l.area.size(), format);
        for (const QRect& r : l.places) {
            const QRect at = r.translated(-l.area.topLeft());
            const size_t bytes = size_t(r.width()) * 4;
            for (int y = 0; y < r.height(); ++y) {
                uchar* to = l.ground.scanLine(at.y() + y) + size_t(at.x()) * 4;
                if (under) std::memcpy(to, under->constScanLine(from.y() + r.y() + y) + size_t(from.x() + r.x()) * 4, bytes);
                else std::memset(to, 0, bytes);
            }
        }
        a->render(&l.ground, QPoint(), l.places, a->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        return l.ground;
    }
};
SharedGrounds& sharedGrounds() {
    static SharedGrounds g;
    return g;
}

// The screen hiding: the highest of `w` and the widgets above it not shown.
QWidget* hidingRoot(const QWidget* w) {
    QWidget* root = const_cast<QWidget*>(w);
    for (QWidget* a = w->parentWidget(); a && !a->isWindow() && !a->isVisible(); a = a->parentWidget()) root = a;
    return root;
}

// Where `a` paints: its rect, and a shown one within those above it.
QRect paintable(const QWidget* a) {
    QRect r = a->rect();
    for (const QWidget* p = a; p->isVisible() && !p->isWindow() && p->parentWidget(); p = p->parentWidget())
        r &= QRect(-a->mapTo(p->parentWidget(), QPoint()), p->parentWidget()->size());
    return r;
}

// The grounds shared by the widgets of w's kind hiding with `root`: those
// that stand whole where each widget above them paints.
void shareGrounds(SharedGrounds& g, QWidget* root, const QWidget* w, QImage::Format format) {
    g = {};
    g.root = root;
    g.kind = &typeid(*w);
    g.format = format;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (const QWidget* c : all) {
        if (typeid(*c) != typeid(*w) || c->size().isEmpty() || !c->isVisibleTo(root)) continue;
        bool whole = true;
        for (QWidget* a = lowestPaintingAbove(c); a && whole; a = a->isWindow() ? nullptr : lowestPaintingAbove(a))
            whole = paintable(a).contains(QRect(c->mapTo(a, QPoint()), c->size()));
        if (!whole) continue;
        g.members.push_back(c);
        for (QWidget* a = lowestPaintingAbove(c); a; a = a->isWindow() ? nullptr : lowestPaintingAbove(a)) {
            g.layers[a].places |= QRect(c->mapTo(a, QPoint()), c->size());
            ++g.layers[a].members;
        }
    }
    for (auto& [a, l] : g.layers) l.area = l.places.boundingRect();
    QMetaObject::invokeMethod(qApp, [] { sharedGrounds() = {}; }, Qt::QueuedConnection);
}
}  // namespace

std::optional<QImage> groundAhead(const QWidget* w) {
    QWidget* window = w->window();
    QBackingStore* store = window->backingStore();
    const auto* pixels = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!pixels || pixels->devicePixelRatio() != 1 || w->size().isEmpty() ||
        (pixels->format() != QImage::Format_RGB32 && pixels->format() != QImage::Format_ARGB32_Premultiplied))
        return std::nullopt;
    QWidget* under = lowestPaintingAbove(w);
    if (!under) return std::nullopt;
    const QRect mine(w->mapTo(under, QPoint()), w->size());
    QWidget* root = hidingRoot(w);
    SharedGrounds& g = sharedGrounds();
    const auto member = [&] { return std::find(g.members.begin(), g.members.end(), w) != g.members.end(); };
    if (g.root != root || g.kind != &typeid(*w) || g.format != pixels->format() || !member())
        shareGrounds(g, root, w, pixels->format());
    if (!member()) return groundOver(under, mine, pixels->format());
    const QImage& ground = g.made(under);
    return ground.copy(mine.translated(-g.layers.at(under).area.topLeft()));
}

}  // namespace ohm
