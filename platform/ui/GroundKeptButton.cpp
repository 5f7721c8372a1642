#include "platform/ui/GroundKeptButton.h"

#include <QStyle>
#include <QStyleOptionButton>

#include "platform/ui/GroundKept.h"

namespace ohm {

GroundKeptButton::GroundKeptButton(QWidget* parent) : QPushButton(parent), kept_(std::make_unique<GroundKept>()) {}
GroundKeptButton::GroundKeptButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), kept_(std::make_unique<GroundKept>()) {}
GroundKeptButton::~GroundKeptButton() = default;

void GroundKeptButton::keepLooks(int looks) { kept_ = std::make_unique<GroundKept>(looks); }

void GroundKeptButton::paintEvent(QPaintEvent* e) {
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (GroundKept::ownSheetAlone(this)) {
        const auto describe = [this](QByteArray& key) {
            QStyleOptionButton o;
            initStyleOption(&o);
            GroundKept::put(key, o.rect.size());
            GroundKept::put(key, int(o.state));
            GroundKept::put(key, int(o.features));
            GroundKept::put(key, o.icon.cacheKey());
            GroundKept::put(key, o.palette.cacheKey());
            GroundKept::put(key, o.iconSize);
            GroundKept::put(key, int(o.direction));
            kept_->putLook(key, this, o.text);
        };
        if (kept_->copied(this, device, offset, sharedPainter(), describe)) return;
    }
    QPushButton::paintEvent(e);
    kept_->drawn();
}

}  // namespace ohm
