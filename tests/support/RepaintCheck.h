#pragma once
// For views that repaint only what a change touched: the change made on a
// shown widget, the regions its paints covered laid over the picture from
// before, against the whole widget drawn afresh, both where it shows. Equal
// pictures mean the repaint left nothing stale.
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace ohm::test {

struct RepaintResult {
    QRegion painted;
    QImage left, fresh;  // what the repaint left; the widget drawn anew
};

// `children`: the paints of w's children count too, in w's coordinates (a
// scroll area's viewport and what it holds).
template <class Change>
RepaintResult repaintAfter(QWidget* w, Change&& change, bool children = false) {
    struct Regions : QObject {
        QWidget* w = nullptr;
        QRegion painted;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted |= static_cast<QPaintEvent*>(e)->region().translated(static_cast<QWidget*>(o)->mapTo(w, QPoint()));
            return false;
        }
    };
    const auto picture = [w](const QRegion& part) {
        QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        w->render(&img, part.boundingRect().topLeft(), part);
        return img;
    };
    QCoreApplication::processEvents();
    RepaintResult r;
    r.left = picture(QRegion(w->rect()));
    Regions regions;
    regions.w = w;
    QList<QWidget*> watched{w};
    if (children) watched += w->findChildren<QWidget*>();
    for (QWidget* x : watched) x->installEventFilter(&regions);
    change();
    QCoreApplication::processEvents();
    for (QWidget* x : watched) x->removeEventFilter(&regions);
    r.painted = regions.painted;
    // Resized, the widget keeps nothing of before: its paints must cover
    // it. One with static contents keeps what the new size still shows.
    if (r.left.size() != w->size()) {
        QImage kept(w->size(), QImage::Format_ARGB32_Premultiplied);
        kept.fill(Qt::transparent);
        if (w->testAttribute(Qt::WA_StaticContents)) {
            QPainter p(&kept);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, r.left);
        }
        r.left = kept;
    }
    // The repainted parts drawn over the old picture, as the window does.
    if (!r.painted.isEmpty()) w->render(&r.left, r.painted.boundingRect().topLeft(), r.painted);
    r.fresh = picture(QRegion(w->rect()));
    // What a scroll area hides is painted when it is scrolled to: compared
    // is what shows.
    const QRegion hidden = QRegion(w->rect()) - w->visibleRegion();
    for (QImage* img : {&r.left, &r.fresh}) {
        QPainter p(img);
        p.setClipRegion(hidden);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(img->rect(), Qt::transparent);
    }
    return r;
}

}  // namespace ohm::test
