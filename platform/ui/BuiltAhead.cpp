#include "platform/ui/BuiltAhead.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <typeinfo>

#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/PageKit.h"

namespace ohm {

namespace {
// The option a push button paints with, as it makes it.
struct ButtonOption : QPushButton {
    static QStyleOptionButton of(const QPushButton* b) {
        QStyleOptionButton o;
        (b->*&ButtonOption::initStyleOption)(&o);
        return o;
    }
};
}  // namespace

void drawButtonFramesAhead(const QWidget* page) {
    // The style keeps each frame it draws by size, state and look: drawn
    // here, the first paint takes it from there. Drawn on a pixel, as only
    // the style's own picture of it is wanted.
    QImage spot(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (const QPushButton* b : page->findChildren<QPushButton*>()) {
        // Other subclasses paint on their own.
        if ((typeid(*b) != typeid(QPushButton) && !dynamic_cast<const GroundKeptButton*>(b)) || b->size().isEmpty() ||
            !b->isVisibleTo(page))
            continue;
        const QStyleOptionButton o = ButtonOption::of(b);
        spot.setDevicePixelRatio(b->devicePixelRatioF());
        QPainter p(&spot);
        b->style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, b);
        // Its picture scaled, as the style asks for it.
        if (!o.icon.isNull()) {
            const QIcon::Mode mode = !(o.state & QStyle::State_Enabled) ? QIcon::Disabled
                                     : (o.state & QStyle::State_HasFocus) ? QIcon::Active
                                                                          : QIcon::Normal;
            (void)o.icon.pixmap(o.iconSize, b->devicePixelRatioF(), mode, (o.state & QStyle::State_On) ? QIcon::On : QIcon::Off);
        }
    }
}

std::optional<QImage> groundAhead(const QWidget* w) {
    QWidget* window = w->window();
    QBackingStore* store = window->backingStore();
    const auto* pixels = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!pixels || pixels->devicePixelRatio() != 1 || w->size().isEmpty() ||
        (pixels->format() != QImage::Format_RGB32 && pixels->format() != QImage::Format_ARGB32_Premultiplied))
        return std::nullopt;
    QImage ground(w->size(), pixels->format());
    ground.fill(0);
    std::vector<QWidget*> above;
    for (QWidget* a = w->parentWidget(); a; a = a->isWindow() ? nullptr : a->parentWidget()) above.push_back(a);
    // From the window down; a container that paints nothing is left out.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        QWidget* a = *it;
        if (!a->isWindow() && PageKit::plainContainer(a) && !a->autoFillBackground() && !a->testAttribute(Qt::WA_StyledBackground))
            continue;
        a->render(&ground, QPoint(), QRegion(QRect(w->mapTo(a, QPoint()), w->size())),
                  a->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    return ground;
}

}  // namespace ohm
