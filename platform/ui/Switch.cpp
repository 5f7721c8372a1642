#include "platform/ui/Switch.h"

#include <QPainter>

namespace ohm {

Switch::Switch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!silent_) emit valueChanged(on);
    });
}

void Switch::setOn(bool on, bool) {
    silent_ = true;
    setChecked(on);
    silent_ = false;
}

void Switch::setLook(const Look& look) {
    look_ = look;
    update();
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = r.height() / 2;
    p.setPen(look_.borderWidth > 0 ? QPen(look_.border, look_.borderWidth) : Qt::NoPen);
    p.setBrush(isChecked() ? look_.onTint : QColor(120, 120, 128, 80));
    p.drawRoundedRect(r, radius, radius);
    const qreal d = r.height() - 4;
    const qreal x = isChecked() ? r.right() - d - 2 : r.left() + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? Qt::white : QColor(230, 230, 230));
    p.drawEllipse(QRectF(x, r.top() + 2, d, d));
}

}  // namespace ohm
