#include "platform/ui/KeptPaint.h"

#include <QSize>
#include <QWidget>
#include <cstring>
#include <optional>

#include "platform/ui/BuiltAhead.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"

namespace ohm {

KeptPaint::Key& KeptPaint::Key::operator<<(QStringView text) {
    *this << int(text.size());
    return raw(text.data(), size_t(text.size()) * sizeof(QChar));
}

KeptPaint::Key& KeptPaint::Key::operator<<(const QSize& s) { return *this << s.width() << s.height(); }

bool KeptPaint::copied(const QWidget* w, QPaintDevice* redirected, const QPoint& offset, bool shared,
                       const std::function<void(Key&)>& describe) {
    picture_ = nullptr;
    // Only the first whole paint after a show: a later one is for a change.
    if (!keepNext_) return false;
    const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(w, redirected, offset, shared);
    if (!to) return false;
    // Only a paint of all it shows (a page scrolled may cut it), inside the
    // window, on the page's own colour (nothing else under it or over it):
    // the pixels below it are that colour's, and what it draws there
    // depends on the key alone.
    const QRegion visible = w->visibleRegion();
    if (visible.rectCount() != 1) return false;
    const QRect shown = visible.boundingRect();
    const QRect at = shown.translated(to->origin);
    if (!QRect(QPoint(), to->picture->size()).contains(at) || !(QRegion(at) - to->clip).isEmpty()) return false;
    const std::optional<QColor> ground = PageKit::solidGround(w);
    if (!ground) return false;
    Key key;
    key << int(ground->rgba()) << int(to->picture->format()) << w->size() << shown.x() << shown.y() << shown.size();
    describe(key);
    if (!pixels_.isNull() && key.bytes_ == key_ && pixels_.format() == to->picture->format()) {
        ImageOps::copyOpaque(*to, shown.topLeft(), pixels_, QRect(QPoint(), shown.size()));
        keepNext_ = false;
        return true;
    }
    picture_ = to->picture;
    at_ = at;
    drawing_ = std::move(key.bytes_);
    return false;
}

void KeptPaint::hidden(const QWidget* w) {
    if (!hiddenAheadOfShowing(w)) return;
    const QSize size = w->size().boundedTo(w->window()->size());
    if (size.isEmpty() || room_.size() == size || (room_.isNull() && pixels_.size() == size)) return;
    room_ = QImage(size, QImage::Format_RGB32);
    room_.fill(0);
}

void KeptPaint::drawn() {
    if (!picture_) return;
    // Into the room made ahead, or the pixels kept before, where the part
    // shown fits.
    if (room_.isNull()) room_ = std::move(pixels_);
    if (!room_.isNull() && room_.width() >= at_.width() && room_.height() >= at_.height() &&
        room_.depth() == picture_->depth()) {
        room_.reinterpretAsFormat(picture_->format());
        for (int y = 0; y < at_.height(); ++y)
            std::memcpy(room_.scanLine(y), picture_->constScanLine(at_.y() + y) + qsizetype(at_.x()) * 4, size_t(at_.width()) * 4);
        pixels_ = std::move(room_);
    } else {
        pixels_ = picture_->copy(at_);
    }
    room_ = QImage();
    key_ = std::move(drawing_);
    picture_ = nullptr;
    keepNext_ = false;
}

}  // namespace ohm
