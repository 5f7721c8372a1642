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

template <class Change>
RepaintResult repaintAfter(QWidget* w, Change&& change) {
    struct Regions : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(e)->region();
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
    w->installEventFilter(&regions);
    change();
    QCoreApplication::processEvents();
    w->removeEventFilter(&regions);
    r.painted = regions.painted;
    // Resized, the widget keeps nothing of before: its paints must cover it.
    if (r.left.size() != w->size()) {
        r.left = QImage(w->size(), QImage::Format_ARGB32_Premultiplied);
        r.left.fill(Qt::transparent);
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
