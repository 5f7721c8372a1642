#include "app/hosts/PhonePageLook.h"

#include <QPalette>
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

}  // namespace ohm::PhonePageLook
