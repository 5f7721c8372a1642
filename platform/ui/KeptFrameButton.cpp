#include "platform/ui/KeptFrameButton.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"

namespace ohm {

KeptFrameButton::KeptFrameButton(QWidget* parent) : QPushButton(parent) {}
KeptFrameButton::KeptFrameButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}
KeptFrameButton::~KeptFrameButton() = default;

// The button's own sheet, under no other, with no rules for its title's font
// or place and no state but pressed (drawn by the style): what it says of the
// title is its colour, which its polish put in the palette.
bool KeptFrameButton::plainSheet() {
    const QString sheet = styleSheet();
    if (sheet != sheetLooked_) {
        static const QRegularExpression blocks(QStringLiteral("\\{[^}]*\\}"));
        static const QRegularExpression pseudo(QStringLiteral(":(?!pressed\\b)[a-zA-Z-]"));
        QString selectors = sheet;
        selectors.replace(blocks, QStringLiteral("{}"));
        sheetLooked_ = sheet;
        sheetPlain_ = !sheet.contains(QLatin1String("font"), Qt::CaseInsensitive) &&
                      !sheet.contains(QLatin1String("text-align"), Qt::CaseInsensitive) &&
                      !sheet.contains(QLatin1String("qproperty"), Qt::CaseInsensitive) &&
                      !selectors.contains(pseudo);
    }
    return sheetPlain_ && !PageKit::sheetAbove(this);
}

// The title as the style draws it for a button without icon or menu, at
// rest and enabled: centred in the contents rect, in the button text's
// colour. A title of one left-to-right line without a shortcut only.
bool KeptFrameButton::drawTitle(QPainter& p, const QStyleOptionButton& label) {
    if (!(label.state & QStyle::State_Enabled) || (label.state & (QStyle::State_On | QStyle::State_Sunken)) ||
        !label.icon.isNull() || layoutDirection() != Qt::LeftToRight || !plainSheet())
        return false;
    const QString& t = label.text;
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) {
            const char16_t u = c.unicode();
            return u == u'&' || u == u'\t' || u == u'\n' || u == u'\r' || u == 0x9c || u >= 0x0590;
        }))
        return false;
    if (t.isEmpty()) return true;
    if (!title_) title_ = std::make_unique<PlainLines>();
    if (!title_->holds(t, font(), -1)) title_->layOut(t, font(), -1);
    const QPen saved = p.pen();
    p.setPen(QPen(label.palette.brush(QPalette::ButtonText), saved.widthF()));
    title_->draw(p, QRectF(label.rect), Qt::AlignCenter);
    p.setPen(saved);
    return true;
}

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
    if (!drawTitle(p, label)) p.drawControl(QStyle::CE_PushButtonLabel, label);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = s->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace ohm
