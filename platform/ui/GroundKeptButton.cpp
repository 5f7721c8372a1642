#include "platform/ui/GroundKeptButton.h"

#include <QHash>
#include <QStyle>
#include <QStyleOptionButton>
#include <optional>

#include "platform/ui/ImageOps.h"

namespace ohm {

struct GroundKeptButton::Drawn {
    QSize size;
    int state = 0, features = 0;
    QString text;
    qint64 icon = 0, palette = 0;
    QSize iconSize;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    const QStyle* style = nullptr;
    QImage::Format format = QImage::Format_Invalid;
    size_t ground = 0;
    bool operator==(const Drawn&) const = default;
};

GroundKeptButton::GroundKeptButton(QWidget* parent) : QPushButton(parent) {}
GroundKeptButton::GroundKeptButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}
GroundKeptButton::~GroundKeptButton() = default;

namespace {
size_t groundOf(const QImage& picture, const QRect& r) {
    size_t h = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) h = qHashBits(picture.constScanLine(y) + qsizetype(r.left()) * 4, size_t(r.width()) * 4, h);
    return h;
}
}  // namespace

void GroundKeptButton::paintEvent(QPaintEvent* e) {
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(this, device, offset, sharedPainter());
    const QRect at = to ? QRect(to->origin, size()) : QRect();
    // A sheet's rules may come from a page above it, unseen here: painted as it is.
    const bool whole = to && !style()->inherits("QStyleSheetStyle") && QRect(QPoint(), to->picture->size()).contains(at) &&
                       (QRegion(at) - to->clip).isEmpty();
    std::optional<Drawn> now;
    if (whole) {
        QStyleOptionButton o;
        initStyleOption(&o);
        now = Drawn{size(), int(o.state), int(o.features), o.text, o.icon.cacheKey(), o.palette.cacheKey(), o.iconSize,
                    font(), o.direction, style(), to->picture->format(), groundOf(*to->picture, at)};
        if (drawn_ && *now == *drawn_ && !painted_.isNull()) {
            ImageOps::copyOpaque(*to, QPoint(), painted_, painted_.rect());
            return;
        }
    }
    QPushButton::paintEvent(e);
    if (now) {
        drawn_ = std::make_unique<Drawn>(*now);
        painted_ = to->picture->copy(at);
    } else {
        drawn_.reset();
        painted_ = QImage();
    }
}

}  // namespace ohm
