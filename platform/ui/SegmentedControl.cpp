#include "platform/ui/SegmentedControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QPaintEvent>
#include <QHash>
#include <algorithm>
#include <optional>

#include "platform/ui/BuiltAhead.h"
#include "platform/ui/ImageOps.h"

namespace ohm {

namespace {
// A segment paints itself from the control's look: a style sheet per segment
// cost more in style resolution than the rest of many screens' opening.
class Segment : public QPushButton {
public:
    Segment(const QString& title, const SegmentedControl::Look* look, QWidget* parent)
        : QPushButton(title, parent), look_(look) {}
    enum class Place { Only, First, Middle, Last };
    void setPlace(Place p) {
        place_ = p;
        update();
    }

    // Kept with what it was measured for: a page's layout asks each segment
    // many times as it settles, and measuring the title was most of that.
    QSize sizeHint() const override {
        const bool hasIcon = !icon().isNull();
        const QSize icons = hasIcon ? iconSize() : QSize(0, 0);
        if (hint_.isValid() && hintText_ == text() && hintIcons_ == icons && hintDpi_ == logicalDpiY() && hintFont_ == font())
            return hint_;
        const QFontMetrics fm(font());
        int w = text().isEmpty() ? 0 : fm.size(Qt::TextShowMnemonic, text()).width();
        int h = fm.height();
        if (hasIcon) {
            w += icons.width() + (text().isEmpty() ? 0 : 4);
            h = std::max(h, icons.height());
        }
        hintText_ = text();
        hintFont_ = font();
        hintIcons_ = icons;
        hintDpi_ = logicalDpiY();
        // 8 px either side and 3 above and below, inside a 1 px border.
        hint_ = QSize(w + 2 * 8 + 2, h + 2 * 3 + 2);
        return hint_;
    }
    // On a narrow page the title keeps 2 px either side instead of 8.
    QSize minimumSizeHint() const override {
        const QSize s = sizeHint();
        return {s.width() - 2 * 6, s.height()};
    }

protected:
    // Its rounded border, stroked anew, was most of a page of segments'
    // paint, and a screen shown again paints every segment on the ground it
    // stood on before. Painted whole into its window's pixels, a segment
    // keeps what it painted there with what it was painted for, its ground
    // among it: on the same ground, for the same, it copies those pixels.
    void paintEvent(QPaintEvent*) override {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(this, device, offset, sharedPainter());
        const QRect at = to ? QRect(to->origin, size()) : QRect();
        const bool whole = to && QRect(QPoint(), to->picture->size()).contains(at) && (QRegion(at) - to->clip).isEmpty();
        std::optional<Drawn> now;
        if (whole) {
            now = drawn(groundOf(*to->picture, at), to->picture->format());
            if (now == drawn_ && !painted_.isNull()) {
                ImageOps::copyOpaque(*to, QPoint(), painted_, painted_.rect());
                return;
            }
        }
        {
            QPainter p(this);
            draw(p);
        }
        drawn_ = now;
        painted_ = now ? to->picture->copy(at) : QImage();
    }

    // Built ahead of its showing, its picture is scaled for its first paint.
    void hideEvent(QHideEvent* e) override {
        QPushButton::hideEvent(e);
        if (hiddenAheadOfShowing(this) && !icon().isNull()) (void)picture();
    }

public:
    // Painted on `ground` (its size, as found under it ahead of its showing)
    // and kept as a paint of the window would keep it: its first paint there
    // copies it where that is the ground it finds.
    void paintAhead(QImage ground) {
        if (ground.size() != size()) return;
        const Drawn now = drawn(groundOf(ground, ground.rect()), ground.format());
        if (now == drawn_ && !painted_.isNull()) return;
        {
            QPainter p(&ground);
            p.setFont(font());
            p.setLayoutDirection(layoutDirection());
            draw(p);
        }
        drawn_ = now;
        painted_ = std::move(ground);
    }

private:
    QPixmap picture() const {
        return icon().pixmap(iconSize(), devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled,
                             isChecked() ? QIcon::On : QIcon::Off);
    }
    // What its pixels are painted from, the ground it was painted on among it.
    struct Drawn {
        QSize size;
        Place place;
        bool checked, enabled;
        QRgb tint, selectedTitle, background;
        bool dividers;
        QString text;
        QFont font;
        qint64 icon;
        QSize iconSize;
        QImage::Format format;
        size_t ground;
        bool operator==(const Drawn&) const = default;
    };
    Drawn drawn(size_t ground, QImage::Format format) const {
        return {size(), place_, isChecked(), isEnabled(), look_->tint.rgba(), look_->selectedTitle.rgba(),
                look_->background.rgba(), look_->dividers, text(), font(), icon().cacheKey(), iconSize(), format, ground};
    }
    static size_t groundOf(const QImage& picture, const QRect& r) {
        size_t h = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            h = qHashBits(picture.constScanLine(y) + qsizetype(r.left()) * 4, size_t(r.width()) * 4, h);
        return h;
    }

    void draw(QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const bool first = place_ == Place::First || place_ == Place::Only;
        const bool last = place_ == Place::Last || place_ == Place::Only;
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal lr = first ? 5 : 0, rr = last ? 5 : 0;
        // From the top left corner clockwise; the left edge last, as it is a
        // divider: drawn on the first segment, on the others only with dividers.
        QPainterPath edge;
        edge.moveTo(r.left() + lr, r.top());
        edge.lineTo(r.right() - rr, r.top());
        if (rr > 0) edge.arcTo(QRectF(r.right() - 2 * rr, r.top(), 2 * rr, 2 * rr), 90, -90);
        edge.lineTo(r.right(), r.bottom() - rr);
        if (rr > 0) edge.arcTo(QRectF(r.right() - 2 * rr, r.bottom() - 2 * rr, 2 * rr, 2 * rr), 0, -90);
        edge.lineTo(r.left() + lr, r.bottom());
        if (lr > 0) edge.arcTo(QRectF(r.left(), r.bottom() - 2 * lr, 2 * lr, 2 * lr), 270, -90);
        QPainterPath shape = edge;
        shape.lineTo(r.left(), r.top() + lr);
        if (lr > 0) shape.arcTo(QRectF(r.left(), r.top(), 2 * lr, 2 * lr), 180, -90);
        shape.closeSubpath();
        const QColor tint = look_->tint;
        p.fillPath(shape, isChecked() ? tint : look_->background);
        p.setPen(QPen(tint, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(first || look_->dividers ? shape : edge);

        p.setClipRect(rect().adjusted(1, 1, -1, -1));
        p.setPen(!isEnabled() ? QColor(Qt::gray) : isChecked() ? look_->selectedTitle : tint);
        if (icon().isNull()) {
            p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
            return;
        }
        const QSize is = iconSize();
        const int tw = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 4;
        const int x = rect().center().x() + 1 - (is.width() + tw) / 2;
        const QPixmap pm = picture();
        const QSize ps = pm.deviceIndependentSize().toSize();
        p.drawPixmap(QPoint(x + (is.width() - ps.width()) / 2, rect().center().y() + 1 - ps.height() / 2), pm);
        if (tw > 0) p.drawText(QRect(x + is.width() + 4, 0, tw, height()), Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    }

    const SegmentedControl::Look* look_;
    Place place_ = Place::Only;
    std::optional<Drawn> drawn_;
    QImage painted_;  // its pixels as painted for drawn_
    mutable QSize hint_;
    mutable QString hintText_;
    mutable QFont hintFont_;
    mutable QSize hintIcons_;
    mutable int hintDpi_ = 0;
};
}  // namespace

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    group_->setExclusive(false);  // exclusivity is ours: none selected must be possible
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        setSelectedSegmentIndex(momentary_ ? -1 : id);
        emit valueChanged(id);
    });
    rebuild(titles);
}

void SegmentedControl::setTitles(const QStringList& titles) { rebuild(titles); }

void SegmentedControl::rebuild(const QStringList& titles) {
    for (auto* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < titles.size(); ++i) {
        auto* b = new Segment(titles[i], &look_, this);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        group_->addButton(b, i);
        layout()->addWidget(b);
    }
    if (selected_ >= titles.size()) selected_ = -1;
    setSelectedSegmentIndex(selected_);
    applyLook();
}

int SegmentedControl::numberOfSegments() const { return int(group_->buttons().size()); }

QString SegmentedControl::titleForSegment(int i) const {
    auto* b = group_->button(i);
    return b ? b->text() : QString();
}

QAbstractButton* SegmentedControl::segment(int i) const { return group_->button(i); }

void SegmentedControl::setMomentary(bool on) {
    momentary_ = on;
    if (on) setSelectedSegmentIndex(-1);
}

void SegmentedControl::setSelectedSegmentIndex(int i) {
    if (i < -1 || i >= numberOfSegments()) i = -1;
    selected_ = i;
    for (auto* b : group_->buttons()) b->setChecked(group_->id(b) == i);
}

void SegmentedControl::setSegmentEnabled(int i, bool on) {
    if (auto* b = group_->button(i)) b->setEnabled(on);
}

void SegmentedControl::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!hiddenAheadOfShowing(this)) return;
    const std::optional<QImage> ground = groundAhead(this);
    if (!ground) return;
    for (auto* b : group_->buttons())
        if (b->isVisibleTo(this)) static_cast<Segment*>(b)->paintAhead(ground->copy(b->geometry()));
}

void SegmentedControl::setLook(const Look& look) {
    look_ = look;
    applyLook();
}

void SegmentedControl::applyLook() {
    const int n = numberOfSegments();
    for (auto* b : group_->buttons()) {
        const int i = group_->id(b);
        b->setFont(look_.font);
        static_cast<Segment*>(b)->setPlace(n == 1   ? Segment::Place::Only
                                           : i == 0 ? Segment::Place::First
                                           : i == n - 1 ? Segment::Place::Last
                                                        : Segment::Place::Middle);
        b->updateGeometry();
    }
}

}  // namespace ohm
