#include "platform/ui/Animations.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStyle>
#include <QWidget>
#include <typeinfo>
#include <climits>
#include <cmath>
#include <memory>

#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/FitPicture.h"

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

// A fade's effect. A picture (a label showing its pixmap alone, drawn by
// QLabel's own paint) is drawn at the effect's opacity straight onto what
// lies under it: Qt's effect first painted the label into a new pixmap of
// its own, made at every frame, most of the frame of a fading drawing. The
// same pixels; anything else is drawn as Qt draws it.
class FadeEffect final : public QGraphicsOpacityEffect {
public:
    explicit FadeEffect(QWidget* w) : QGraphicsOpacityEffect(w), widget_(w) {}

protected:
    void draw(QPainter* painter) override {
        const QLabel* label = picture(*painter);
        const qreal o = opacity();
        if (!label || qFuzzyIsNull(o) || qFuzzyIsNull(o - 1) || opacityMask().style() != Qt::NoBrush)
            return QGraphicsOpacityEffect::draw(painter);
        QRect cr = label->contentsRect();
        const int m = label->margin();
        cr.adjust(m, m, -m, -m);
        painter->save();
        painter->setOpacity(o);
        label->style()->drawItemPixmap(painter, cr, QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
                                       label->pixmap());
        painter->restore();
    }

private:
    // The label when the effect draws it as Qt's would: its pixmap premultiplied
    // (Qt's pixmap of the label is, and the two blend alike), unscaled, enabled,
    // with nothing of its own around it or on it, onto whole pixels.
    const QLabel* picture(const QPainter& painter) const {
        const auto* label = qobject_cast<const QLabel*>(widget_.data());
        if (!label || (typeid(*label) != typeid(QLabel) && typeid(*label) != typeid(FitPicture))) return nullptr;
        const QPixmap pm = label->pixmap();
        if (pm.isNull() || pm.depth() != 32 || !pm.hasAlphaChannel() || label->movie() || label->hasScaledContents() ||
            !label->isEnabled() || label->frameShape() != QFrame::NoFrame || label->autoFillBackground() ||
            label->testAttribute(Qt::WA_StyledBackground) || label->style()->inherits("QStyleSheetStyle"))
            return nullptr;
        for (const QObject* c : label->children())
            if (c->isWidgetType() && !static_cast<const QWidget*>(c)->isHidden()) return nullptr;
        const QTransform t = painter.deviceTransform();
        if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) return nullptr;
        return label;
    }

    QPointer<QWidget> widget_;
};
}  // namespace

void fade(QWidget* w, double from, double to, double seconds, std::function<void()> done) {
    if (!w) return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!effect) {
        effect = new FadeEffect(w);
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
