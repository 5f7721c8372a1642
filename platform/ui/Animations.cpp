#include "platform/ui/Animations.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <cmath>
#include <memory>

namespace ohm::Animations {

int clampInterval(double seconds) {
    if (!(seconds * 1000.0 >= kFrameMs)) return kFrameMs;  // also NaN
    if (seconds * 1000.0 >= double(INT_MAX)) return INT_MAX;
    return int(std::lround(seconds * 1000.0));
}

namespace {
void runFrom(QPointer<QObject> owner, std::shared_ptr<std::vector<Step>> steps, size_t i) {
    if (!owner || i >= steps->size()) return;
    QTimer::singleShot(clampInterval((*steps)[i].seconds), owner.data(), [owner, steps, i] {
        if (auto& a = (*steps)[i].action) a();
        runFrom(owner, steps, i + 1);
    });
}
}  // namespace

void chain(QObject* owner, std::vector<Step> steps) {
    runFrom(owner, std::make_shared<std::vector<Step>>(std::move(steps)), 0);
}

void fade(QWidget* w, double from, double to, double seconds, std::function<void()> done) {
    if (!w) return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(effect);
    }
    // A running fade of the same widget gives way to the new one.
    for (auto* old : effect->findChildren<QPropertyAnimation*>()) old->stop();
    // Fully shown again, the widget drops the effect: Qt does not paint
    // children that carry effects of their own (shadows) under an opacity effect.
    auto settle = [w = QPointer<QWidget>(w), to] {
        if (w && to >= 1.0 && qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect())) w->setGraphicsEffect(nullptr);
    };
    if (seconds <= 0) {
        effect->setOpacity(to);
        settle();
        if (done) done();
        return;
    }
    auto* anim = new QPropertyAnimation(effect, "opacity", effect);
    anim->setDuration(clampInterval(seconds));
    anim->setStartValue(from);
    anim->setEndValue(to);
    QObject::connect(anim, &QPropertyAnimation::finished, w, [settle, done = std::move(done)] {
        if (done) done();
        settle();
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace ohm::Animations
