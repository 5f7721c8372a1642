#include "platform/ui/GlidingValue.h"

#include <QSignalBlocker>
#include <QVariantAnimation>

#include "platform/foundation/ScreenTimer.h"

namespace ohm {

GlidingValue::GlidingValue(QObject* owner, std::function<void(double)> onValue, double initial)
    : QObject(owner), onValue_(std::move(onValue)), value_(initial), target_(initial) {
    animation_ = new QVariantAnimation(this);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { show(v.toDouble()); });
}

bool GlidingValue::isGliding() const { return animation_->state() == QAbstractAnimation::Running; }

void GlidingValue::show(double v) {
    value_ = v;
    if (onValue_) onValue_(v);
}

void GlidingValue::glideTo(double target, double seconds) {
    target_ = target;
    animation_->stop();
    if (seconds <= 0 || target == value_) {
        show(target);
        return;
    }
    {
        // Set up silently: a stopped animation reports its old position anew.
        QSignalBlocker quiet(animation_);
        animation_->setStartValue(value_);  // from what is on screen now
        animation_->setEndValue(target);
        animation_->setDuration(ScreenTimer::clampInterval(seconds));
        animation_->setCurrentTime(0);
    }
    animation_->start();
}

void GlidingValue::jumpTo(double v) {
    animation_->stop();
    target_ = v;
    show(v);
}

}  // namespace ohm
