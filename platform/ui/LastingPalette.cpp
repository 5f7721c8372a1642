#include "platform/ui/LastingPalette.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/BuiltAhead.h"
#include "platform/ui/ImageOps.h"

namespace ohm {

QPalette lastingPalette(const QPalette& p) {
    static std::vector<QPalette> seen;
    for (const QPalette& s : seen)
        if (s == p) return s;
    if (seen.size() >= 16) seen.erase(seen.begin());
    seen.push_back(p);
    return p;
}

namespace {

// What a bar's picture is drawn from, neither pointed at nor pressed.
struct BarLook {
    const QStyle* style = nullptr;
    QSize size;
    qreal dpr = 1;
    int orientation = 0, minimum = 0, maximum = 0, position = 0, value = 0, single = 0, page = 0, state = 0, direction = 0;
    bool upsideDown = false;
    qint64 palette = 0;
    bool operator==(const BarLook&) const = default;
};

// The pictures of bars seen twice alike, for all bars together: a bar that
// comes back as it went (a drawing that outgrows its area on one key and not
// on the next) is copied, not drawn again. Drawn, a tall bar's groove and
// lines are more rows than Qt blends alone: it sent them to its threads and
// waited, most of such a key. A few at most, and a look seen once only noted.
struct BarPictures {
    struct Kept {
        BarLook look;
        QImage picture;  // none: the look leaves pixels of the page showing
    };
    std::deque<Kept> kept;
    // Looks seen once, each with its picture where it was drawn into one.
    struct Seen {
        BarLook look;
        std::optional<QImage> picture;
    };
    std::deque<Seen> seen;

    static BarPictures& shared() {
        static BarPictures pictures;
        return pictures;
    }
    const Kept* find(const BarLook& look) const {
        auto k = std::find_if(kept.begin(), kept.end(), [&](const Kept& e) { return e.look == look; });
        return k == kept.end() ? nullptr : &*k;
    }
    const Seen* findSeen(const BarLook& look) const {
        auto s = std::find_if(seen.begin(), seen.end(), [&](const Seen& e) { return e.look == look; });
        return s == seen.end() ? nullptr : &*s;
    }
    void note(const BarLook& look, std::optional<QImage> picture) {
        seen.push_back({look, std::move(picture)});
        if (seen.size() > 8) seen.pop_front();
    }
    const Kept& keep(const BarLook& look, QImage picture) {
        kept.push_back({look, std::move(picture)});
        if (kept.size() > 4) kept.pop_front();
        return kept.back();
    }
};

class LastingScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Its area asks it several times as it places its bars, each a style
    // option built and measured: kept while the style and font are.
    QSize sizeHint() const override {
        if (!hint_ || hint_->style != style() || hint_->orientation != orientation()) {
            const QSize size = QScrollBar::sizeHint();
            hint_ = Hint{style(), orientation(), size};
        }
        return hint_->size;
    }

protected:
    void initStyleOption(QStyleOptionSlider* o) const override {
        QScrollBar::initStyleOption(o);
        o->palette = lastingPalette(o->palette);
    }
    void paintEvent(QPaintEvent* e) override {
        if (!paintKept()) QScrollBar::paintEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = true;
        QScrollBar::mousePressEvent(e);
        standOpaque();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QScrollBar::mouseReleaseEvent(e);
        pressed_ = e->buttons() != Qt::NoButton;
        standOpaque();
    }
    // Pointed at or not, focused or not: another look.
    bool event(QEvent* e) override {
        const bool done = QScrollBar::event(e);
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            standOpaque();
            break;
        default:
            break;
        }
        return done;
    }
    void showEvent(QShowEvent* e) override {
        QScrollBar::showEvent(e);
        ++shows_;
        showing_ = true;
        standOpaque();
    }
    void resizeEvent(QResizeEvent* e) override {
        QScrollBar::resizeEvent(e);
        // Given room as it shows (a bar standing beside a view that needs it now).
        if (e->oldSize().isValid() && e->oldSize().isEmpty() && !e->size().isEmpty() && isVisible()) intoRoom_ = true;
        standOpaque();
    }
    void sliderChange(SliderChange change) override {
        QScrollBar::sliderChange(change);
        standOpaque();
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
            hint_.reset();
        QScrollBar::changeEvent(e);
        standOpaque();
    }
    // On a screen built ahead, the bar is drawn as the screen hides
    // unpainted, for its first paint: drawn there by Qt, a tall bar's groove
    // went to Qt's threads and back, most of the paint of a long page's first
    // showing.
    void hideEvent(QHideEvent* e) override {
        QScrollBar::hideEvent(e);
        if (!hiddenAheadOfShowing(this)) return;
        QStyleOptionSlider o;
        const std::optional<BarLook> look = lookNow(o);
        if (!look || BarPictures::shared().find(*look) || (own_ && own_->look == *look)) return;
        own_ = BarPictures::Kept{*look, drawn(o, look->dpr)};
    }

private:
    struct Hint {
        const QStyle* style;
        Qt::Orientation orientation;
        QSize size;
    };
    mutable std::optional<Hint> hint_;
    bool pressed_ = false;
    // The next paint is the first since the bar was shown; how often it was.
    bool showing_ = true;
    int shows_ = 0;
    // The bar's own picture as it was last shown: a page shown again as it
    // was left shows its bar as it went, and the few pictures shared by all
    // bars are too few for a group's pages, each with its own length. Held by
    // the bar, not among the shared.
    std::optional<BarPictures::Kept> own_;
    std::optional<BarLook> last_;  // the look it last painted
    bool intoRoom_ = false;        // given room since, as it showed

    // Pointed at or pressed, a part of the bar is drawn lit or sunk: that
    // state is Qt's own, and the bar is drawn as Qt draws it.
    std::optional<BarLook> lookNow(QStyleOptionSlider& o) const {
        if (underMouse() || pressed_ || isSliderDown()) return std::nullopt;
        initStyleOption(&o);
        o.subControls = QStyle::SC_All;
        o.activeSubControls = QStyle::SC_None;
        if (style()->styleHint(QStyle::SH_ScrollBar_Transient, &o, this)) return std::nullopt;
        return BarLook{style(), size(), devicePixelRatioF(), int(o.orientation), o.minimum, o.maximum,
                       o.sliderPosition, o.sliderValue, o.singleStep, o.pageStep, int(o.state), int(o.direction),
                       o.upsideDown, o.palette.cacheKey()};
    }
    // A bar that copies its kept picture covers all of its rect: the page
    // and the area under it are not painted first. Told again as its look
    // changes; a look is kept only where it covers the bar.
    void standOpaque() {
        bool opaque = false;
        // A bar standing without room (beside a view that needs it not) covers nothing.
        if (isVisible() && !size().isEmpty()) {
            QStyleOptionSlider o;
            if (const std::optional<BarLook> look = lookNow(o)) {
                const BarPictures::Kept* kept = own_ && own_->look == *look ? &*own_ : BarPictures::shared().find(*look);
                opaque = kept && !kept->picture.isNull();
            }
        }
        if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }
    bool paintKept() {
        // Shown again: the first showing of a new page's bar, as the page
        // opens, is drawn by Qt straight into the window and keeps nothing.
        const bool showing = std::exchange(showing_, false) && shows_ > 1;
        QStyleOptionSlider o;
        const std::optional<BarLook> look = lookNow(o);
        if (!look) return false;
        BarPictures& pictures = BarPictures::shared();
        const BarPictures::Kept* kept = own_ && own_->look == *look ? &*own_ : pictures.find(*look);
        // A look that differs from the one shown last by more than its place
        // (a new range: a key made the page longer or shorter), or the first
        // of a bar given room as it shows, comes back as the key is taken
        // back; one scrolled to seldom does.
        const std::optional<BarLook> last = std::exchange(last_, *look);
        const bool intoRoom = std::exchange(intoRoom_, false);
        if (!kept) {
            // A look is noted whoever draws it, and kept once seen twice; a
            // bar's look as it shows again is kept by the bar.
            const BarPictures::Seen* seen = pictures.findSeen(*look);
            if (!seen && !showing) {
                if (last ? onlyMoved(*last, *look) : !intoRoom) {
                    pictures.note(*look, std::nullopt);
                    return false;
                }
                // Drawn into its picture as first seen, and shown from it the
                // next time without drawing it again.
                QImage picture = drawn(o, look->dpr);
                pictures.note(*look, picture);
                return !picture.isNull() && show(picture);
            }
            QImage picture = seen && seen->picture ? *seen->picture : drawn(o, look->dpr);
            if (showing) kept = &own_.emplace(BarPictures::Kept{*look, picture});
            if (seen) kept = &pictures.keep(*look, std::move(picture));
        }
        return !kept->picture.isNull() && show(kept->picture);
    }
    static bool onlyMoved(BarLook a, const BarLook& b) {
        a.position = b.position, a.value = b.value;
        return a == b;
    }
    bool show(const QImage& picture) {
        // Straight into the window's pixels where the paint goes there: a
        // painter begun for the one copy was most of the bar's paint.
        QPoint offset;
        QPaintDevice* device = picture.devicePixelRatio() == 1 ? redirected(&offset) : nullptr;
        if (const std::optional<ImageOps::WindowPixels> to =
                device ? ImageOps::windowPixels(this, device, offset, sharedPainter()) : std::nullopt) {
            ImageOps::copyOpaque(*to, QPoint(), picture, picture.rect());
            return true;
        }
        QPainter p(this);
        p.drawImage(QPointF(0, 0), picture);
        return true;
    }
    // Drawn alone as on the page; kept where it covers all of its rect, in
    // the page's own kind of pixels, which Qt copies without blending.
    QImage drawn(const QStyleOptionSlider& o, qreal dpr) const {
        QImage picture((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &o, &p, this);
        }
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            if (std::any_of(line, line + picture.width(), [](QRgb c) { return qAlpha(c) != 255; })) return QImage();
        }
        return picture.convertToFormat(QImage::Format_RGB32);
    }
};

// Puts the viewport's attribute back each time the style has set it.
class PlainViewport : public QObject {
public:
    explicit PlainViewport(QAbstractScrollArea* area) : QObject(area), area_(area) {
        area->installEventFilter(this);
        area->viewport()->installEventFilter(this);
        area->viewport()->setAttribute(Qt::WA_StyledBackground, false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
            area_->viewport()->setAttribute(Qt::WA_StyledBackground, false);
        return QObject::eventFilter(watched, e);
    }

private:
    QAbstractScrollArea* area_;
};

class LastingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton* o) const override {
        QPushButton::initStyleOption(o);
        o->palette = lastingPalette(o->palette);
    }
};
}  // namespace

QScrollBar* lastingScrollBar(Qt::Orientation o) { return new LastingScrollBar(o); }

QPushButton* lastingButton(const QString& text, QWidget* parent) { return new LastingButton(text, parent); }

void drawViewportPlain(QAbstractScrollArea* area) { new PlainViewport(area); }

}  // namespace ohm
