#include "tools/codes/DrawnPart.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"
#include "tools/bands/BandedComponentView.h"

namespace codes_ui {

QLabel* zoomablePicture(const QString& name, QWidget* screen) {
    // Shrinks with a narrow phone instead of pushing the page sideways.
    auto* pic = new ohm::FitPicture(screen);
    QImage img = ohm::Resources::image(name);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    if (img.isNull()) return pic;
    // At its own size until laid out: fitted first to a new widget's size,
    // it was scaled down only to be fitted again at the layout's width.
    pic->resize(ohm::ImageOps::pointSize(img).toSize());
    pic->setImage(img);
    pic->setCursor(Qt::PointingHandCursor);
    pic->onClick = [screen, img] {
        ohm::PageKit::zoom(screen, ohm::ImageOps::fillTransparency(img, ohm::PageKit::zoomGround()));
    };
    return pic;
}

namespace {

// Each channel of `n` pixels scaled by f / 256 (f at most 256), rounded down.
void fadeRow(const quint32* from, quint32* to, int n, uint f) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, a channel to a 16-bit lane: the products fit.
    const __m128i k = _mm_set1_epi16(short(f)), zero = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(c, zero), k), 8);
        const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(c, zero), k), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        const quint32 c = from[x];
        to[x] = (((c & 0xff00ffu) * f >> 8) & 0xff00ffu) | (((c >> 8) & 0xff00ffu) * f & 0xff00ff00u);
    }
}

// Each channel of `n` pixels `to` moved towards `from` by f / 256 (f at
// most 256), rounded down: a faded mirror pixel over the ground it lies on.
void mixRow(const quint32* from, quint32* to, int n, uint f) {
    const uint g = 256 - f;
    int x = 0;
#if defined(__SSE2__)
    // Both products and their sum fit a 16-bit lane: 255 * 256 at most.
    const __m128i kf = _mm_set1_epi16(short(f)), kg = _mm_set1_epi16(short(g)), zero = _mm_setzero_si128();
    const auto mix = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, kf), _mm_mullo_epi16(b, kg)), 8);
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        const __m128i lo = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i hi = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        const quint32 a = from[x], b = to[x];
        const quint32 rb = ((a & 0xff00ffu) * f + (b & 0xff00ffu) * g) >> 8 & 0xff00ffu;
        const quint32 ag = (((a >> 8) & 0xff00ffu) * f + ((b >> 8) & 0xff00ffu) * g) & 0xff00ff00u;
        to[x] = rb | ag;
    }
}

// The faded mirror of the drawn part at half its alpha, made from the part
// when it is next painted: a run of keys draws one reflection per frame, not
// one per key. Where the part has just painted itself on the picture this
// paint goes to (a key's new bands, a repaint of it all, a grab), its rows
// come from there, each mixed into the ground below by the fade: the part
// over its ground, faded over that ground, is the faded part over it.
// Elsewhere they come from the part's own picture, flipped and faded by a
// gradient mask; nothing is drawn or grabbed again for it, and of a part
// changed in a few columns only those columns are mirrored again.
class Reflection final : public QWidget {
public:
    Reflection(QWidget* source, int fade, QWidget* parent) : QWidget(parent), source_(source), fade_(fade) {}
    void sourceChanged() {
        whole_ = true;
        update();
    }
    // `changed` in the source's coordinates.
    void sourceChanged(const QRegion& changed) {
        const int h = source_->height(), rows = std::min(fade_, h);
        const QRect bottom(0, h - rows, source_->width(), rows);
        QRegion columns;
        for (const QRect& r : changed)
            if (const QRect c = r & bottom; !c.isEmpty()) columns += QRect(c.x(), 0, c.width(), fade_);
        if (columns.isEmpty()) return;
        stale_ += columns;
        ohm::PageKit::repaint(this, columns);
    }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override {
        standOnGround(e->region());
        QPainter p(this);
        const QRegion rest = e->region() - mirrorDrawn(p, e->region());
        if (rest.isEmpty()) return;
        if (rest != e->region()) p.setClipRegion(rest);
        const int w = source_->width();
        if (picture_.size() != QSize(w, fade_)) whole_ = true;
        if (whole_) {
            whole_ = false;
            stale_ = {};
            picture_ = {};
            if (w <= 0 || fade_ <= 0 || source_->height() <= 0) return;
            picture_ = QImage(w, fade_, QImage::Format_ARGB32_Premultiplied);
            mirror(picture_.rect());
        } else if (!stale_.isEmpty()) {
            for (const QRect& r : stale_) mirror(r & picture_.rect());
            stale_ = {};
        }
        if (picture_.isNull()) return;
        p.drawImage(0, 0, picture_);
    }

private:
    // On a page of one known colour the mirror stands opaque and fills that
    // colour itself before mixing the part into it: the page's paint under
    // it made the page's whole way down to it a paint of every key. On a
    // ground no longer known it stops, and is painted again a turn later.
    // Only with the part standing opaque too: painted on its own, the mirror
    // would come before a part painted with the page, and mirror it from its
    // picture instead of its fresh pixels (a level or two apart).
    void standOnGround(const QRegion& region) {
        auto* part = source_->findChild<BandedComponentView*>(QString(), Qt::FindDirectChildrenOnly);
        const bool partOpaque = part && !part->isHidden() && part->testAttribute(Qt::WA_OpaquePaintEvent);
        const std::optional<QColor> ground = partOpaque ? ohm::PageKit::solidGround(this) : std::nullopt;
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        ohm::ImageOps::standOnGround(this, region, ground, ohm::ImageOps::windowPixels(this, device, offset, sharedPainter()));
    }

    // Of `asked`, the rows mirrored from the part's pixels this paint finds
    // under it, as its own last paint in this turn of the event loop left
    // them (and not yet mirrored): what it mirrored so. Its own picture
    // keeps what it had there.
    QRegion mirrorDrawn(const QPainter& p, const QRegion& asked) {
        auto* part = source_->findChild<BandedComponentView*>(QString(), Qt::FindDirectChildrenOnly);
        if (!part || part->isHidden()) return {};
        const BandedComponentView::Drawn& d = part->lastDrawn();
        if (!d.picture || d.turn != ohm::ImageOps::eventLoopTurn() || d.paint == mirrored_) return {};
        const std::optional<ohm::ImageOps::PixelsUnder> under = ohm::ImageOps::pixelsUnder(p);
        if (!under || under->serial != d.picture) return {};
        mirrored_ = d.paint;
        QImage& px = *under->picture;
        const int h = source_->height(), rows = std::min(fade_, h);
        const QPoint src = d.origin - part->pos();  // the source's origin on the picture
        QRegion done;
        for (const QRect& a : asked) {
            const QRect r = a & QRect(0, 0, source_->width(), rows);
            if (r.isEmpty()) continue;
            const QRect from(src.x() + r.x(), src.y() + h - 1 - r.bottom(), r.width(), r.height());
            const QRect to = r.translated(under->origin);
            if (!px.rect().contains(from) || !px.rect().contains(to) || !(QRegion(from) - d.region).isEmpty()) continue;
            // Written as the painter writes, without detaching the picture.
            uchar* bits = const_cast<uchar*>(px.constBits());
            const qsizetype line = px.bytesPerLine();
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const uint f = uint(std::lround(128 * (1 - (y + 0.5) / fade_)));
                const auto* row = reinterpret_cast<const quint32*>(bits + (src.y() + h - 1 - y) * line) + from.x();
                mixRow(row, reinterpret_cast<quint32*>(bits + (to.y() + y - r.top()) * line) + to.x(), r.width(), f);
            }
            done += r;
        }
        return done;
    }

    // Into the picture's columns `cols` spans: the source's last fade_ rows
    // there upside down, fading out downwards, at half the alpha, one pixel a
    // point as the widget draws it.
    void mirror(const QRect& cols) {
        const int h = source_->height(), rows = std::min(fade_, h);
        const int x0 = cols.left(), cw = cols.width();
        if (cw <= 0) return;
        QImage strip(cw, rows, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        {
            QPainter p(&strip);
            const QRect bottom(x0, h - rows, cw, rows);
            for (auto* part : source_->findChildren<BandedComponentView*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (part->isHidden()) continue;
                p.save();
                p.translate(part->pos() - bottom.topLeft());
                p.setClipRect(part->rect() & bottom.translated(-part->pos()));
                part->paintCached(p, false);  // the names stand above the drawing
                p.restore();
            }
        }
        // Flipped and faded in one pass: row r of the strip goes to row
        // rows - 1 - r, scaled by half the fade's alpha there; the rows
        // below the strip stay clear.
        for (int y = 0; y < fade_; ++y) {
            auto* to = reinterpret_cast<quint32*>(picture_.scanLine(y)) + x0;
            if (y >= rows) {
                std::fill(to, to + cw, 0u);
                continue;
            }
            const uint f = uint(std::lround(128 * (1 - (y + 0.5) / fade_)));
            const auto* from = reinterpret_cast<const quint32*>(strip.constScanLine(rows - 1 - y));
            fadeRow(from, to, cw, f);
        }
    }

    QWidget* source_;
    int fade_;
    bool whole_ = true;
    quint64 mirrored_ = 0;  // the part's paint last mirrored from its pixels
    QRegion stale_;  // columns to mirror again
    QImage picture_;
};

// The tap on the drawing: a button that shows nothing. Painted by the
// sheet style, its clear ground and absent border cost a key a button's
// paint over the whole drawing.
class TapArea final : public QPushButton {
public:
    explicit TapArea(QWidget* parent) : QPushButton(parent) {
        connect(this, &QPushButton::clicked, this, [this] {
            if (const std::function<void()> tap = onTap) tap();
        });
    }
    std::function<void()> onTap;  // the last drawing's: set on every key, connected once

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

void showDrawnPart(QWidget* holder, BandedDrawing part, const std::function<void()>& onTap) {
    const double s = BandedComponentView::deviceScale();
    const QSize size(int(std::round(700 * s)), int(std::round(250 * s)));
    // Container, reflection, tap button and the part's view stay from one
    // drawing to the next; the view draws again only when the drawing
    // differs (a view made, shown and deleted on every key took a third of
    // the key).
    auto* container = holder->findChild<QWidget*>(QStringLiteral("container"), Qt::FindDirectChildrenOnly);
    if (!container) {
        container = new QWidget(holder);
        container->setObjectName("container");
        container->setProperty("tag", kDrawnTag);
        container->setGeometry(QRect(QPoint(0, 0), size));
        // Its taps go to the tap area under it.
        container->setAttribute(Qt::WA_TransparentForMouseEvents);
        container->show();

        auto* mirror = new Reflection(container, int(50 * s), holder);
        mirror->setObjectName("reflection");
        mirror->setProperty("tag", kDrawnTag);
        mirror->setGeometry(0, size.height(), size.width(), int(std::round(70 * s)));
        mirror->show();
    }
    auto* shown = container->findChild<BandedComponentView*>(QString(), Qt::FindDirectChildrenOnly);
    auto* mirror = static_cast<Reflection*>(holder->findChild<QWidget*>(QStringLiteral("reflection"), Qt::FindDirectChildrenOnly));
    if (!shown) {
        shown = new BandedComponentView(std::move(part), container);
        shown->setGeometry(QRect(QPoint(0, 0), size));
        shown->show();
        if (mirror) mirror->sourceChanged();
    } else {
        const bool changed = shown->setDrawing(std::move(part));
        if (shown->geometry() != QRect(QPoint(0, 0), size)) shown->setGeometry(QRect(QPoint(0, 0), size));
        if (changed && mirror) mirror->sourceChanged(shown->lastChange().translated(shown->pos()));
    }

    auto* tap = dynamic_cast<TapArea*>(holder->findChild<QPushButton*>(QStringLiteral("tapButton"), Qt::FindDirectChildrenOnly));
    if (!onTap) {
        delete tap;
        return;
    }
    if (!tap) {
        tap = new TapArea(holder);
        tap->setObjectName("tapButton");
        tap->setProperty("tag", kDrawnTag);
        tap->setFlat(true);
        tap->setFocusPolicy(Qt::NoFocus);
        tap->setStyleSheet("QPushButton { background: transparent; border: none; }");
        tap->setCursor(Qt::PointingHandCursor);
        tap->setGeometry(container->geometry());
        // Under the drawing, which lets its taps through: a clear widget
        // over it was painted with it on every key, and kept it from being
        // painted on its own.
        ohm::PageKit::paintsNothing(tap);
        tap->stackUnder(container);
        tap->show();
    }
    tap->onTap = onTap;
}

int drawnViewCount(const QWidget* holder) {
    int n = 0;
    for (QObject* c : holder->children())
        if (c->property("tag").toInt() == kDrawnTag) ++n;
    return n;
}

int holderHeight() { return int(std::ceil(320 * BandedComponentView::deviceScale())); }

void setAlpha(QWidget* w, double a) {
    // Shown or gone, a label of plain text draws or draws nothing: an
    // opacity effect kept on it had the page painted under its whole width
    // on every key that shows or hides it. A fade between uses the effect.
    if ((a == 0 || a == 1) && ohm::PageKit::fadesByDrawingNothing(w)) {
        if (w->graphicsEffect()) w->setGraphicsEffect(nullptr);
        return ohm::PageKit::fadeOut(w, a == 0);
    }
    if (auto* label = dynamic_cast<ohm::MeasuredLabel*>(w)) label->setFaded(false);
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(e);
    }
    e->setOpacity(a);
}

double alpha(const QWidget* w) {
    if (auto* l = dynamic_cast<const ohm::MeasuredLabel*>(w); l && l->faded()) return 0;
    auto* e = w ? qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect()) : nullptr;
    return e ? e->opacity() : 1.0;
}

void fadeOut(QWidget* w, double seconds) {
    auto* fade = new QVariantAnimation(w);
    fade->setStartValue(alpha(w));
    fade->setEndValue(0.0);
    fade->setDuration(int(seconds * 1000));
    QObject::connect(fade, &QVariantAnimation::valueChanged, w, [w](const QVariant& a) { setAlpha(w, a.toDouble()); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace codes_ui
