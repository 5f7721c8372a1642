#include "platform/ui/Toast.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "platform/foundation/ScreenTimer.h"

namespace ohm {

QLabel* Toast::show(QWidget* over, const QString& text, double seconds) {
    if (!over) return nullptr;
    QWidget* window = over->window();
    for (QLabel* old : window->findChildren<QLabel*>(QStringLiteral("toast"), Qt::FindDirectChildrenOnly)) delete old;
    auto* l = new QLabel(text, window);
    l->setObjectName(QStringLiteral("toast"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setFocusPolicy(Qt::NoFocus);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { background: rgba(40, 40, 40, 220); color: white; border-radius: 8px; "
                                    "padding: 8px 16px; }"));
    l->setMaximumWidth(std::max(120, window->width() - 40));
    l->adjustSize();
    l->move((window->width() - l->width()) / 2, window->height() - l->height() - 40);
    l->show();
    l->raise();
    ScreenTimer::once(l, seconds, [p = QPointer<QLabel>(l)] {
        if (p) p->deleteLater();
    });
    return l;
}

}  // namespace ohm
