#include "platform/ui/SegmentedControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>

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

    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        int w = text().isEmpty() ? 0 : fm.size(Qt::TextShowMnemonic, text()).width();
        int h = fm.height();
        if (!icon().isNull()) {
            w += iconSize().width() + (text().isEmpty() ? 0 : 4);
            h = std::max(h, iconSize().height());
        }
        // 8 px either side and 3 above and below, inside a 1 px border.
        return {w + 2 * 8 + 2, h + 2 * 3 + 2};
    }
    // On a narrow page the title keeps 2 px either side instead of 8.
    QSize minimumSizeHint() const override {
        const QSize s = sizeHint();
        return {s.width() - 2 * 6, s.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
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
        const QPixmap pm = icon().pixmap(is, devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                         isChecked() ? QIcon::On : QIcon::Off);
        const QSize ps = pm.deviceIndependentSize().toSize();
        p.drawPixmap(QPoint(x + (is.width() - ps.width()) / 2, rect().center().y() + 1 - ps.height() / 2), pm);
        if (tw > 0) p.drawText(QRect(x + is.width() + 4, 0, tw, height()), Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    }

private:
    const SegmentedControl::Look* look_;
    Place place_ = Place::Only;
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
