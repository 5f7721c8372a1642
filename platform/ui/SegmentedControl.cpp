#include "platform/ui/SegmentedControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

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
    // One sheet for the control, the segment's place as a property: a sheet
    // per segment was parsed once per segment at every build.
    const int n = numberOfSegments();
    for (auto* b : group_->buttons()) {
        const int i = group_->id(b);
        b->setFont(look_.font);
        b->setProperty("place", n == 1 ? "only" : i == 0 ? "first" : i == n - 1 ? "last" : "middle");
    }
    const QString tint = look_.tint.name(QColor::HexArgb);
    const QString left = look_.dividers ? QString("1px solid %1").arg(tint) : QString("none");
    const QString sheet =
        QString("QPushButton { color: %1; background: %2; border: 1px solid %1; border-left: %3; border-radius: 0px;"
                " padding: 3px 8px; }"
                " QPushButton[place=\"first\"], QPushButton[place=\"only\"] { border-left: 1px solid %1;"
                " border-top-left-radius: 5px; border-bottom-left-radius: 5px; }"
                " QPushButton[place=\"last\"], QPushButton[place=\"only\"] {"
                " border-top-right-radius: 5px; border-bottom-right-radius: 5px; }"
                " QPushButton:checked { color: %4; background: %1; }"
                " QPushButton:disabled { color: gray; }")
            .arg(tint, look_.background.name(QColor::HexArgb), left, look_.selectedTitle.name(QColor::HexArgb));
    if (sheet != styleSheet()) setStyleSheet(sheet);
    else
        for (auto* b : group_->buttons()) {
            // The same sheet reads the new places only when polished again.
            b->style()->unpolish(b);
            b->style()->polish(b);
        }
}

}  // namespace ohm
