#include "core/keyboards/KeyboardKey.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include "platform/foundation/AppState.h"

namespace {
// The original's Helvetica Neue maps to the metric-compatible Nimbus Sans.
// Made once per look: a preset keyboard sets its keys' looks by the dozen.
QFont keyFont(bool bold, qreal size) {
    static QHash<int, QFont> made;
    const int px = qMax(1, qRound(size));
    const int key = bold ? -px : px;
    if (const auto it = made.constFind(key); it != made.cend()) return *it;
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px);
    f.setWeight(bold ? QFont::Bold : QFont::Light);
    made.insert(key, f);
    return f;
}
}  // namespace

KeyboardKey::KeyboardKey(QWidget* parent) : QAbstractButton(parent), face_(Qt::transparent) {
    setFocusPolicy(Qt::NoFocus);  // keys must never take focus from the field
    setFont(keyFont(bold_, size_));
}

// A keyboard sets every key's look again whenever it is preset (on a key of
// a screen that writes a result back into a field): the same look is left be.
void KeyboardKey::setTitleFont(bool bold, qreal size) {
    if (bold == bold_ && size == size_) return;
    bold_ = bold;
    size_ = size;
    setFont(keyFont(bold, size));
    update();
}

void KeyboardKey::setMarked(bool on) {
    if (marked_ == on) return;
    marked_ = on;
    update();
}

void KeyboardKey::setCornerRadius(qreal r) {
    if (r == radius_) return;
    radius_ = r;
    update();
}

void KeyboardKey::setFaceColour(const QColor& c) {
    if (c == face_) return;
    face_ = c;
    update();
}

void KeyboardKey::setHighlightImage(const QImage& image) {
    highlight_ = image;
    update();
}

void KeyboardKey::setIcon(Icon icon) {
    if (icon == icon_) return;
    icon_ = icon;
    update();
}

void KeyboardKey::setAlpha(qreal a) {
    if (a == alpha_) return;
    alpha_ = a;
    update();
}

QSize KeyboardKey::sizeHint() const { return {44, 36}; }

void KeyboardKey::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(alpha_);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, radius_, radius_);
    const bool dark = ohm::AppState::useDarkMode();
    const QColor ink = dark ? QColor(Qt::white) : QColor(Qt::black);
    // The face by its path alone: clipped to the same path too, its edge was
    // covered twice over, by an amount that hung on the region painted.
    p.fillPath(path, marked_ ? (dark ? QColor(0x9a, 0x9a, 0xa0) : QColor(Qt::lightGray)) : face_);
    if (isDown() && !highlight_.isNull()) {
        p.save();
        p.setClipPath(path);
        p.drawImage(r, highlight_);
        p.restore();
    }

    if (icon_ != Icon::None) {
        const qreal s = qMin(width(), height()) * 0.22;
        const QPointF c = QRectF(rect()).center();
        p.setPen(QPen(ink, qMax(1.5, s * 0.18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        if (icon_ == Icon::Delete) {
            QPainterPath d;
            d.moveTo(c.x() - 1.6 * s, c.y());
            d.lineTo(c.x() - 0.8 * s, c.y() - s);
            d.lineTo(c.x() + 1.4 * s, c.y() - s);
            d.lineTo(c.x() + 1.4 * s, c.y() + s);
            d.lineTo(c.x() - 0.8 * s, c.y() + s);
            d.closeSubpath();
            p.drawPath(d);
            p.drawLine(QPointF(c.x() - 0.2 * s, c.y() - 0.45 * s), QPointF(c.x() + 0.7 * s, c.y() + 0.45 * s));
            p.drawLine(QPointF(c.x() - 0.2 * s, c.y() + 0.45 * s), QPointF(c.x() + 0.7 * s, c.y() - 0.45 * s));
        } else if (icon_ == Icon::Hide) {
            p.drawRoundedRect(QRectF(c.x() - 1.5 * s, c.y() - 1.1 * s, 3 * s, 1.6 * s), s * 0.2, s * 0.2);
            p.drawLine(QPointF(c.x() - 0.5 * s, c.y() + 0.9 * s), QPointF(c.x(), c.y() + 1.3 * s));
            p.drawLine(QPointF(c.x() + 0.5 * s, c.y() + 0.9 * s), QPointF(c.x(), c.y() + 1.3 * s));
        } else {
            for (int i = -1; i <= 1; ++i)
                p.drawEllipse(QPointF(c.x() + i * 0.9 * s, c.y()), s * 0.18, s * 0.18);
        }
        return;
    }

    // One line, shrunk until it fits the key's width.
    const QString title = text();
    if (title.trimmed().isEmpty()) return;
    QFont f = font();
    const int room = qMax(1, width() - 4);
    for (int px = f.pixelSize(); px > 4 && QFontMetrics(f).horizontalAdvance(title) > room; --px)
        f.setPixelSize(px - 1);
    p.setFont(f);
    p.setPen(marked_ && dark ? QColor(Qt::black) : ink);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, title);
}

KeyboardBackground::KeyboardBackground(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KeyboardBackground::setPictureName(const QString& name) {
    name_ = name;
    drawn_ = QImage();
    update();
}

void KeyboardBackground::setTopLine(const QRect& r, int decadeSplitX) {
    topLine_ = r;
    split_ = decadeSplitX;
    drawn_ = QImage();
    update();
}

void KeyboardBackground::paintEvent(QPaintEvent*) {
    const bool dark = ohm::AppState::useDarkMode();
    const qreal dpr = devicePixelRatioF();
    if (drawn_.size() != size() * dpr || drawn_.devicePixelRatio() != dpr || drawnDark_ != dark) {
        // Opaque all over: copied, not blended.
        drawn_ = QImage(size() * dpr, QImage::Format_RGB32);
        drawn_.setDevicePixelRatio(dpr);
        drawnDark_ = dark;
        QPainter p(&drawn_);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, dark ? QColor(0x2c, 0x2c, 0x2e) : QColor(0xd5, 0xd7, 0xdc));
        g.setColorAt(1, dark ? QColor(0x1f, 0x1f, 0x21) : QColor(0xc4, 0xc7, 0xcd));
        p.fillRect(rect(), g);
        if (!name_.isEmpty() && !topLine_.isEmpty()) {
            // The top line: a band set off from the keys, split on the E page before the decade keys.
            p.setPen(Qt::NoPen);
            p.setBrush(dark ? QColor(0x3a, 0x3a, 0x3d) : QColor(0xee, 0xef, 0xf2));
            p.drawRoundedRect(topLine_, 6, 6);
            if (name_.contains(QLatin1String("ESeries")) && split_ > 0) {
                p.setPen(QPen(dark ? QColor(0x7a, 0x7a, 0x80) : QColor(0x9a, 0x9e, 0xa6), 1.5));
                p.drawLine(split_, topLine_.top() + 4, split_, topLine_.bottom() - 4);
            }
        }
    }
    QPainter p(this);
    p.drawImage(0, 0, drawn_);
}
