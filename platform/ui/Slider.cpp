#include "platform/ui/Slider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <list>
#include <optional>

#include "platform/ui/BuiltAhead.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/PageKit.h"

namespace ohm {

namespace {
constexpr int kSteps = 100000;  // resolution of the track

// The wheel moves the thumb only once the slider has the focus; otherwise
// it scrolls the page the slider sits on, as the user meant.
class Track : public QSlider {
public:
    using QSlider::QSlider;

protected:
    // The style's own paint too (another style, a sheet) names its pictures by this palette.
    void initStyleOption(QStyleOptionSlider* o) const override {
        QSlider::initStyleOption(o);
        o->palette = lastingPalette(o->palette);
    }
    void wheelEvent(QWheelEvent* e) override {
        if (hasFocus()) QSlider::wheelEvent(e);
        else e->ignore();
    }
    // The style's groove and handle drawn once per size, look and state,
    // then put together where the handle stands: the style's own paint (its
    // cached pictures looked up by names it makes each time) was most of a
    // key's paint on pages whose typed value moves the slider.
    void paintEvent(QPaintEvent* e) override {
        QStyleOptionSlider o;
        initStyleOption(&o);
        if (paintKept(o, e)) return;
        shown_ = {};
        // The style paints over what is below it.
        ImageOps::standOnGround(this, e->region(), std::nullopt, std::nullopt);
        QSlider::paintEvent(e);
    }
    // Put together so, a new value repaints the handle where it was and
    // where it goes, and between them the groove's rows (the highlight's end
    // moves there), not the whole track: above and below the groove those
    // columns are the ground before and after.
    void sliderChange(SliderChange change) override {
        if (change != SliderValueChange || shown_.isEmpty()) return QSlider::sliderChange(change);
        QStyleOptionSlider o;
        initStyleOption(&o);
        const QRect to = handleOn(style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, this));
        const QRect moved = shown_ | to;
        const int grooveHeight = int(std::ceil(high_.height() / high_.devicePixelRatio()));
        QRegion changed = QRegion(shown_) + to;
        changed += QRect(moved.left(), grooveAt_.y(), moved.width(), grooveHeight);
        update(changed & rect());
    }
    void resizeEvent(QResizeEvent* e) override {
        shown_ = {};
        QSlider::resizeEvent(e);
    }
    void changeEvent(QEvent* e) override {
        shown_ = {};  // another look or state: painted whole
        QSlider::changeEvent(e);
    }
    // Hidden on a screen built ahead, it takes its look's pictures for its
    // first paint: drawn anew there, they were most of that paint.
    void hideEvent(QHideEvent* e) override {
        QSlider::hideEvent(e);
        if (!hiddenAheadOfShowing(this)) return;
        QStyleOptionSlider o;
        initStyleOption(&o);
        if (keptPaint(o, devicePixelRatio())) lookFor(o, devicePixelRatio());
    }

private:
    struct Look {
        QSize size;
        qreal dpr = 0;
        int state = 0, active = 0, minimum = 0, maximum = 0;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool operator==(const Look&) const = default;
    };
    Look look_;
    QImage low_, high_, handle_;  // the groove at the start and at the end; the handle's ink
    QPoint grooveAt_, handleAt_;  // where their ink lies, the handle's with the handle at the start
    QRect startHandle_;
    QRect shown_;  // the handle as last put together, its ink and its rect

    // The handle's ink and rect where its rect is `now`.
    QRect handleOn(const QRect& now) const {
        return QRect(handleAt_ + now.topLeft() - startHandle_.topLeft(), handle_.deviceIndependentSize().toSize()) | now;
    }

    QImage drawn(const QStyleOptionSlider& o, int position, QStyle::SubControl part, qreal dpr) {
        QImage img(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QStyleOptionSlider at = o;
        at.sliderPosition = at.sliderValue = position;
        at.subControls = part;
        QStylePainter p(&img, this);
        p.drawComplexControl(QStyle::CC_Slider, at);
        return img;
    }
    // A look's pictures, for every track of that look: a page's sliders
    // mostly share one, and the next screen's too. Drawing them anew was
    // most of a new track's first paint.
    struct Shared {
        QSize size;
        qreal dpr;
        int state, active, minimum, maximum;
        Qt::LayoutDirection direction;
        QPalette palette;
        const QStyle* style;
        QImage low, high, handle;
        QPoint grooveAt, handleAt;
        QRect startHandle;
        bool drawnFor(const QStyleOptionSlider& o, qreal r, const QStyle* s) const {
            return size == o.rect.size() && dpr == r && state == int(o.state) && active == int(o.activeSubControls) &&
                   minimum == o.minimum && maximum == o.maximum && direction == o.direction && style == s &&
                   palette == o.palette;
        }
    };
    static std::list<Shared>& shared() {
        static std::list<Shared> kept;
        return kept;
    }
    void keep(const QStyleOptionSlider& o, qreal dpr) {
        std::list<Shared>& kept = shared();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (!it->drawnFor(o, dpr, style())) continue;
            kept.splice(kept.begin(), kept, it);
            low_ = it->low;
            high_ = it->high;
            handle_ = it->handle;
            grooveAt_ = it->grooveAt;
            handleAt_ = it->handleAt;
            startHandle_ = it->startHandle;
            return;
        }
        draw(o, dpr);
        kept.push_front({o.rect.size(), dpr, int(o.state), int(o.activeSubControls), o.minimum, o.maximum, o.direction,
                         o.palette, style(), low_, high_, handle_, grooveAt_, handleAt_, startHandle_});
        // A few looks: a track's pictures are its groove's width by a few rows.
        while (kept.size() > 8) kept.pop_back();
    }
    void draw(const QStyleOptionSlider& o, qreal dpr) {
        // Each picture cut to the pixels it inks, on whole device pixels of
        // the track's points (to be placed at whole points): the rest is
        // clear, and blending it over the page was most of the paint.
        const int r = int(dpr);
        const auto inkOf = [r](const QImage& img) {
            QRect ink = ImageOps::paintedBounds(img);
            ink.setLeft(ink.left() / r * r);
            ink.setTop(ink.top() / r * r);
            return ink;
        };
        const QImage low = drawn(o, o.minimum, QStyle::SC_SliderGroove, dpr), high = drawn(o, o.maximum, QStyle::SC_SliderGroove, dpr);
        const QRect groove = inkOf(low) | inkOf(high);
        low_ = low.copy(groove);
        high_ = high.copy(groove);
        grooveAt_ = groove.topLeft() / r;
        const QImage handle = drawn(o, o.minimum, QStyle::SC_SliderHandle, dpr);
        const QRect ink = inkOf(handle);
        handle_ = handle.copy(ink);
        handleAt_ = ink.topLeft() / r;
        for (QImage* img : {&low_, &high_, &handle_}) img->setDevicePixelRatio(dpr);
        QStyleOptionSlider start = o;
        start.sliderPosition = start.sliderValue = o.minimum;
        startHandle_ = style()->subControlRect(QStyle::CC_Slider, &start, QStyle::SC_SliderHandle, this);
    }
    // The groove's highlight runs from its start up to the handle's left
    // edge, as the style draws it; another style, a sheet, ticks or a track
    // drawn the other way is left to QSlider.
    bool keptPaint(const QStyleOptionSlider& o, qreal dpr) const {
        return o.orientation == Qt::Horizontal && !o.upsideDown && o.tickPosition == QSlider::NoTicks &&
               style()->name() == QLatin1String("fusion") && dpr == qreal(int(dpr));
    }
    void lookFor(const QStyleOptionSlider& o, qreal dpr) {
        const Look look{size(), dpr, int(o.state), int(o.activeSubControls), o.minimum, o.maximum, palette().cacheKey(), style()};
        if (look == look_) return;
        keep(o, dpr);
        look_ = look;
    }
    bool paintKept(const QStyleOptionSlider& o, QPaintEvent* e) {
        // At the ratio of what it paints on: a grab or a render may have another.
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        const qreal dpr = device ? device->devicePixelRatio() : devicePixelRatio();
        if (!keptPaint(o, dpr)) return false;
        lookFor(o, dpr);
        if (high_.isNull() || low_.isNull() || handle_.isNull()) return false;  // a style that drew nothing of them
        const QRect now = style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, this);
        // The groove's columns up to the split from the highlighted one, in its pictures' points.
        const QSize groove = high_.deviceIndependentSize().toSize();
        const int split = std::clamp(now.left() + 1 - grooveAt_.x(), 0, groove.width());
        const QRect high(0, 0, split, groove.height()), low(split, 0, groove.width() - split, groove.height());
        const QPoint handleTo = handleAt_ + now.topLeft() - startHandle_.topLeft();
        shown_ = handleOn(now);
        if (const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(this, device, offset, sharedPainter());
            to && dpr == 1) {
            ImageOps::standOnGround(this, QRegion(e->rect()), PageKit::solidGround(this), to);
            ImageOps::blendOverOpaque(*to, grooveAt_ + high.topLeft(), high_, high);
            ImageOps::blendOverOpaque(*to, grooveAt_ + low.topLeft(), low_, low);
            ImageOps::blendOverOpaque(*to, handleTo, handle_, handle_.rect());
            return true;
        }
        ImageOps::standOnGround(this, e->region(), PageKit::solidGround(this), std::nullopt);
        QPainter p(this);
        const auto part = [dpr](const QRect& r) { return QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr); };
        p.drawImage(QRectF(high.translated(grooveAt_)), high_, part(high));
        p.drawImage(QRectF(low.translated(grooveAt_)), low_, part(low));
        p.drawImage(handleTo, handle_);
        return true;
    }
};
}  // namespace

Slider::Slider(QWidget* parent) : QWidget(parent), slider_(new Track(Qt::Horizontal, this)) {
    PageKit::paintsOnlyChildren(&staticMetaObject);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(slider_);
    slider_->setRange(0, kSteps);
    applyKeyStep();
    connect(slider_, &QSlider::valueChanged, this, [this](int pos) {
        if (syncing_) return;
        value_ = max_ > min_ ? min_ + (max_ - min_) * pos / kSteps : min_;
        emit valueChanged(value_);
    });
}

void Slider::setMinimumValue(double v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    if (max_ < min_) max_ = min_;
    value_ = std::clamp(value_, min_, max_);
    applyKeyStep();
    sync();
}

void Slider::setMaximumValue(double v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    value_ = std::clamp(value_, min_, max_);
    applyKeyStep();
    sync();
}

void Slider::setKeyStep(double step) {
    keyStep_ = std::isfinite(step) && step > 0 ? step : 0;
    applyKeyStep();
}

void Slider::applyKeyStep() {
    // Arrow keys move a hundredth of the track or the slider's own step,
    // Page Up/Down a tenth, or one step where that is more.
    int single = kSteps / 100;
    if (keyStep_ > 0 && max_ > min_) single = int(std::clamp(std::lround(keyStep_ / (max_ - min_) * kSteps), 1L, long(kSteps)));
    slider_->setSingleStep(single);
    slider_->setPageStep(std::max(single, kSteps / 10));
}

void Slider::setValue(double v, bool) {
    if (std::isnan(v)) return;
    value_ = std::clamp(v, min_, max_);
    sync();
}

void Slider::sync() {
    syncing_ = true;
    const double f = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
    slider_->setValue(int(std::lround(f * kSteps)));
    syncing_ = false;
}

}  // namespace ohm
