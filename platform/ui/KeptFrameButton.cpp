#include "platform/ui/KeptFrameButton.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ohm {

void KeptFrameButton::changeEvent(QEvent* e) {
    // A sheet set here or above, a new palette or font: drawn anew.
    switch (e->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        frame_ = QPixmap();
        break;
    default:
        break;
    }
    QPushButton::changeEvent(e);
}

// As the style paints a push button (its bevel, its label in the contents
// rect, the focus frame), the bevel from the kept picture. Only the sheet
// style's bevel is kept: the others are cheap, and may follow the mouse. A
// pressed button is drawn as it is: its fill, blended twice, came out a
// level or two off, and it is pressed for a moment only.
void KeptFrameButton::paintEvent(QPaintEvent* e) {
    QStyle* s = style();
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!s->inherits("QStyleSheetStyle") || (opt.features & QStyleOptionButton::HasMenu) ||
        (opt.state & QStyle::State_Sunken))
        return QPushButton::paintEvent(e);
    const Drawn now{size(), devicePixelRatioF(), int(opt.state), int(opt.features), palette().cacheKey()};
    if (frame_.isNull() || !(now == drawn_)) {
        frame_ = QPixmap(size() * now.dpr);
        frame_.setDevicePixelRatio(now.dpr);
        frame_.fill(Qt::transparent);
        QPainter p(&frame_);
        s->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
        drawn_ = now;
    }
    QStylePainter p(this);
    p.drawPixmap(0, 0, frame_);
    QStyleOptionButton label = opt;
    label.rect = s->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    p.drawControl(QStyle::CE_PushButtonLabel, label);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = s->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace ohm
