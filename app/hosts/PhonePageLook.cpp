#include "app/hosts/PhonePageLook.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadialGradient>
#include <QWidget>

#include <algorithm>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"

namespace ohm::PhonePageLook {

void applyBackground(QWidget* page) {
    const bool dark = AppState::useDarkMode();
    const DeviceProfile& p = DeviceProfile::current();
    QRadialGradient g(QPointF(p.width / 2.0, p.height / 2.0), std::max(p.width, p.height) / 1.5);
    g.setColorAt(0, dark ? QColor(40, 40, 40) : Qt::white);
    g.setColorAt(1, dark ? Qt::black : QColor(205, 210, 218));
    QPalette pal = page->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    page->setPalette(pal);
    page->setAutoFillBackground(true);
}

QWidget* makeStatusBar(QWidget* page) {
    auto* bar = new QWidget(page);
    bar->setAutoFillBackground(true);
    QPalette sp = bar->palette();
    sp.setColor(QPalette::Window, AppState::useDarkMode() ? QColor(Qt::black) : QColor(85, 85, 85));
    bar->setPalette(sp);
    return bar;
}

void styleBarButton(QWidget* button, int pixelSize) {
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; background: transparent; border: none;"
                                         " border-radius: 6px; padding: 0 6px; font-size: %1px; }"
                                         " QToolButton:hover { background: rgba(255, 255, 255, 38); }"
                                         " QToolButton:pressed { background: rgba(255, 255, 255, 77); }")
                              .arg(pixelSize));
}

void fitFont(QLabel* label, QFont font, QSize size) {
    const QRect room = size.isEmpty() ? label->contentsRect() : QRect(QPoint(0, 0), size);
    const QString text = label->text();
    const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | int(label->alignment());
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // The same title in the same room comes back on every layout and start:
    // each step down costs a font engine, so the size found is kept.
    static QHash<QString, int> fitted;
    const QString key = QStringLiteral("%1|%2|%3|%4x%5|%6").arg(text, font.key()).arg(largest).arg(room.width()).arg(room.height()).arg(flags);
    if (auto it = fitted.constFind(key); it != fitted.constEnd()) {
        font.setPixelSize(*it);
        label->setFont(font);
        return;
    }
    // Split by hand: a regular expression here loads and compiles PCRE at start.
    QStringList words;
    for (qsizetype i = 0, n = text.size(); i < n;) {
        while (i < n && text[i].isSpace()) ++i;
        const qsizetype from = i;
        while (i < n && !text[i].isSpace()) ++i;
        if (i > from) words << text.mid(from, i - from);
    }
    for (int px = largest; px > 7; --px) {
        font.setPixelSize(px);
        const QFontMetrics m(font);
        bool fit = true;
        for (const QString& w : words)
            if (m.horizontalAdvance(w) > room.width()) fit = false;
        const QRect need = m.boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
        if (fit && need.width() <= room.width() && need.height() <= room.height()) break;
    }
    if (largest > 7) fitted.insert(key, font.pixelSize());
    label->setFont(font);
}

void captionLowerHalf(QPushButton* tile, QLabel* caption, const QFont& font) {
    const QSize t = tile->size();
    tile->setStyleSheet(tile->styleSheet() + QStringLiteral(" QPushButton { padding-bottom: %1px; }").arg(t.height() / 2));
    tile->setIconSize(QSize(std::max(0, t.width() - 4), std::max(0, t.height() / 2 - 4)));
    caption->setParent(tile);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(4, t.height() / 2, std::max(1, t.width() - 8), std::max(1, t.height() / 2 - 2));
    fitFont(caption, font);
    caption->show();
}

}  // namespace ohm::PhonePageLook
