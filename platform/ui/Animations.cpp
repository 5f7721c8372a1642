#include "platform/ui/Animations.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>
#include <climits>
#include <cmath>
#include <memory>

#include "platform/foundation/ScreenTimer.h"

namespace ohm::Animations {

int clampInterval(double seconds) { return ScreenTimer::clampInterval(seconds); }

namespace {
void runFrom(QPointer<QObject> owner, std::shared_ptr<std::vector<Step>> steps, size_t i,
             std::shared_ptr<bool> cancelled) {
    if (!owner || i >= steps->size() || *cancelled) return;
    ScreenTimer::once(owner.data(), (*steps)[i].seconds, [owner, steps, i, cancelled] {
        if (*cancelled) return;
        if (auto& a = (*steps)[i].action) a();
        runFrom(owner, steps, i + 1, cancelled);
    });
}
}  // namespace

Chain chain(QObject* owner, std::vector<Step> steps) {
    Chain c;
    c.cancelled_ = std::make_shared<bool>(false);
    runFrom(owner, std::make_shared<std::vector<Step>>(std::move(steps)), 0, c.cancelled_);
    return c;
}

namespace {
constexpr const char* kFadeName = "ohmFade";
}  // namespace

void fade(QWidget* w, double from, double to, double seconds, std::function<void()> done) {
    if (!w) return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(effect);
    }
    // A running fade of the same widget gives way to the new one, which runs
    // on the same animation: one made, named and connected for each fade cost
    // more than its frames where a key fades (a message shown or hidden).
    QPropertyAnimation* anim = nullptr;
    for (auto* old : effect->findChildren<QPropertyAnimation*>()) {
        old->stop();
        if (!anim && old->objectName() == QLatin1String(kFadeName)) anim = old;
    }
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
    if (anim) {
        QObject::disconnect(anim, &QPropertyAnimation::finished, nullptr, nullptr);
    } else {
        anim = new QPropertyAnimation(effect, "opacity", effect);
        anim->setObjectName(QLatin1String(kFadeName));
    }
    anim->setDuration(clampInterval(seconds));
    anim->setStartValue(from);
    anim->setEndValue(to);
    QObject::connect(anim, &QPropertyAnimation::finished, w, [settle, done = std::move(done)] {
        if (done) done();
        settle();
    });
    anim->start();
}

}  // namespace ohm::Animations
