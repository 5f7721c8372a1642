#include "platform/ui/SegmentedControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace ohm {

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
        auto* b = new QPushButton(titles[i], this);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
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
    const QString tint = look_.tint.name(QColor::HexArgb);
    const int n = numberOfSegments();
    for (auto* b : group_->buttons()) {
        const int i = group_->id(b);
        const QString divider = (look_.dividers && i > 0) ? QString("1px solid %1").arg(tint) : QString("none");
        b->setFont(look_.font);
        b->setStyleSheet(QString("QPushButton { color: %1; background: %2; border: 1px solid %1; border-left: %3;"
                                 " border-top-left-radius: %4px; border-bottom-left-radius: %4px;"
                                 " border-top-right-radius: %5px; border-bottom-right-radius: %5px; padding: 3px 8px; }"
                                 " QPushButton:checked { color: %6; background: %1; }"
                                 " QPushButton:disabled { color: gray; }")
                             .arg(tint, look_.background.name(QColor::HexArgb), i == 0 ? QString("1px solid %1").arg(tint) : divider)
                             .arg(i == 0 ? 5 : 0)
                             .arg(i == n - 1 ? 5 : 0)
                             .arg(look_.selectedTitle.name(QColor::HexArgb)));
    }
}

}  // namespace ohm
