#include "platform/ui/FitPicture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <list>

#include "platform/foundation/KeptWhileHeld.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"

namespace ohm {

namespace {
// Narrower than this a drawing cannot be read; the page scrolls instead.
constexpr int kLeast = 120;

// The drawings fitted while a group's pictures are held, kept as long: a
// host makes a page anew each time it is chosen, and each scaled its
// drawings again. At most a few MiB, the last fitted first.
struct Fitted {
    qint64 image;
    QSize pixels;
    qreal ratio;
    QPixmap pixmap;
};
std::list<Fitted>& fittedKept() { return keptWhileHeld<Fitted>(); }

QPixmap fitted(const QImage& image, QSize pixels, qreal ratio) {
    const bool held = Resources::holdingDecoded();
    std::list<Fitted>& kept = fittedKept();
    if (held)
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->image == image.cacheKey() && it->pixels == pixels && it->ratio == ratio) {
                kept.splice(kept.begin(), kept, it);
                return it->pixmap;
            }
    // Shown larger than drawn (a high-density screen): our drawings are
    // drawn anew at that size rather than enlarged.
    QImage shown;
    if (pixels.width() > image.width()) shown = ImageOps::redrawn(image, pixels);
    if (shown.isNull()) shown = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pm = QPixmap::fromImage(shown);
    pm.setDevicePixelRatio(ratio);
    if (!held) return pm;
    kept.push_front({image.cacheKey(), pixels, ratio, pm});
    constexpr qint64 kMostBytes = 8 << 20;
    qint64 bytes = 0;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        bytes += qint64(it->pixels.width()) * it->pixels.height() * 4;
        if (bytes > kMostBytes && it != kept.begin()) {
            kept.erase(it, kept.end());
            break;
        }
    }
    return pm;
}
}  // namespace

FitPicture::FitPicture(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

void FitPicture::setImage(const QImage& img) {
    newImage_ = newImage_ || img.cacheKey() != image_.cacheKey();
    image_ = img;
    updateGeometry();
    fit();
}

int FitPicture::heightForWidth(int w) const {
    if (image_.isNull()) return 0;
    const QSizeF s = ImageOps::pointSize(image_);
    if (s.width() <= 0) return 0;
    return int(std::ceil(std::min<double>(w, s.width()) * s.height() / s.width()));
}

QSize FitPicture::sizeHint() const {
    if (image_.isNull()) return {0, 0};
    const QSizeF s = ImageOps::pointSize(image_);
    return {int(std::ceil(s.width())), heightForWidth(int(std::ceil(s.width())))};
}

QSize FitPicture::minimumSizeHint() const {
    const int w = std::min(sizeHint().width(), kLeast);
    return {w, heightForWidth(w)};
}

QRect FitPicture::drawnRect() const {
    if (image_.isNull()) return {};
    const QSizeF s = ImageOps::pointSize(image_);
    if (s.width() <= 0 || s.height() <= 0) return {};
    // A layout that gives it less height than its width asks for (a short
    // page) shrinks the drawing too, rather than cutting off its bottom.
    const double w = std::min({double(width()), s.width(), height() * s.width() / s.height()});
    const double h = w * s.height() / s.width();
    return QRect(int((width() - w) / 2), int(std::max(0.0, (height() - h) / 2)), int(std::lround(w)), int(std::lround(h)));
}

void FitPicture::place(QWidget* w, double fx, double fy) {
    w->setParent(this);
    w->setProperty("fx", fx);
    w->setProperty("fy", fy);
    fit();
    w->show();
}

void FitPicture::fit() {
    const QRect r = drawnRect();
    if (image_.isNull() || r.isEmpty()) {
        setPixmap(QPixmap());
        return;
    }
    const QSize pixels = r.size() * devicePixelRatioF();
    if (newImage_ || pixmap().size() != pixels) {
        newImage_ = false;
        setPixmap(fitted(image_, pixels, devicePixelRatioF()));
    }
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant fx = w->property("fx");
        if (!fx.isValid()) continue;
        const QVariant fw = w->property("fw");
        if (fw.isValid()) {
            const int side = std::max(4, int(std::lround(fw.toDouble() * r.width())));
            w->setFixedSize(side, side);
        }
        w->move(r.left() + int(fx.toDouble() * r.width() - w->width() / 2.0),
                r.top() + int(w->property("fy").toDouble() * r.height() - w->height() / 2.0));
    }
}

void FitPicture::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    fit();
}

void FitPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (onClick && e->button() == Qt::LeftButton && drawnRect().contains(e->pos())) onClick();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace ohm
