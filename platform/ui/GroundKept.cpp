#include "platform/ui/GroundKept.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QWidget>
#include <optional>

#include "platform/ui/ImageOps.h"

namespace ohm {

bool GroundKept::copied(const QWidget* w, QPaintDevice* redirected, const QPoint& offset, bool shared,
                        const std::function<void(QByteArray&)>& describe) {
    picture_ = nullptr;
    const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(w, redirected, offset, shared);
    if (!to || w->size().isEmpty()) return false;
    const QRect at(to->origin, w->size());
    if (!QRect(QPoint(), to->picture->size()).contains(at) || !(QRegion(at) - to->clip).isEmpty()) return false;
    QByteArray key;
    key.reserve(256);
    const int format = int(to->picture->format());
    key.append(reinterpret_cast<const char*>(&format), sizeof format);
    // The ground under it, as the widgets below left it for this paint.
    size_t ground = 0;
    for (int y = at.top(); y <= at.bottom(); ++y)
        ground = qHashBits(to->picture->constScanLine(y) + qsizetype(at.left()) * 4, size_t(at.width()) * 4, ground);
    key.append(reinterpret_cast<const char*>(&ground), sizeof ground);
    describe(key);
    for (size_t i = 0; i < looks_.size(); ++i) {
        if (looks_[i].key != key) continue;
        ImageOps::copyOpaque(*to, QPoint(), looks_[i].pixels, looks_[i].pixels.rect());
        if (i > 0) std::swap(looks_[0], looks_[i]);
        return true;
    }
    picture_ = to->picture;
    at_ = at;
    drawing_ = std::move(key);
    return false;
}

void GroundKept::drawn() {
    if (!picture_) return;
    Look look{std::move(drawing_), picture_->copy(at_)};
    picture_ = nullptr;
    if (looks_.size() >= most_) looks_.pop_back();
    looks_.insert(looks_.begin(), std::move(look));
}

bool GroundKept::ownSheetAlone(const QWidget* w) {
    if (!w->style()->inherits("QStyleSheetStyle")) return true;
    if (!qApp->styleSheet().isEmpty() || w->styleSheet().contains(QLatin1Char('['))) return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->styleSheet().isEmpty()) return false;
    return true;
}

void GroundKept::put(QByteArray& key, const QFont& font) {
    if (fontKey_.isEmpty() || !(font == font_)) {
        font_ = font;
        fontKey_ = font.key();
    }
    put(key, fontKey_);
}

void GroundKept::put(QByteArray& key, const QString& text) {
    put(key, text.size());
    key.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
}

void GroundKept::putLook(QByteArray& key, const QWidget* w, const QString& text) {
    put(key, w->style());
    put(key, text);
    put(key, w->font());
    put(key, w->styleSheet());
    put(key, w->objectName());
}

GroundKeptLabel::GroundKeptLabel(const QString& text, int looks, QWidget* parent)
    : QLabel(text, parent), kept_(std::make_unique<GroundKept>(looks)) {}
GroundKeptLabel::~GroundKeptLabel() = default;

void GroundKeptLabel::paintEvent(QPaintEvent* e) {
    const bool plain = (textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()))) &&
                       pixmap().isNull() && picture().isNull() && !movie() &&
                       !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
    if (plain && GroundKept::ownSheetAlone(this)) {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        const auto describe = [this](QByteArray& key) {
            GroundKept::put(key, size());
            GroundKept::put(key, contentsRect());
            GroundKept::put(key, int(alignment()));
            GroundKept::put(key, wordWrap());
            GroundKept::put(key, margin());
            GroundKept::put(key, indent());
            GroundKept::put(key, frameStyle());
            GroundKept::put(key, lineWidth());
            GroundKept::put(key, midLineWidth());
            GroundKept::put(key, palette().cacheKey());
            GroundKept::put(key, int(foregroundRole()));
            GroundKept::put(key, int(backgroundRole()));
            GroundKept::put(key, isEnabled());
            GroundKept::put(key, isActiveWindow());
            GroundKept::put(key, int(layoutDirection()));
            kept_->putLook(key, this, text());
        };
        if (kept_->copied(this, device, offset, sharedPainter(), describe)) return;
    }
    QLabel::paintEvent(e);
    kept_->drawn();
}

}  // namespace ohm
