#include "app/shell/WindowKeys.h"

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace ohm {

void installWindowKeys(QWidget* window) {
    if (!window) return;
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    quit->setContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QShortcut::activated, window, [] { quitProgram(); });
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
    QObject::connect(close, &QShortcut::activated, window, [w = QPointer<QWidget>(window)] {
        if (w) w->close();
    });
}

void quitProgram() { QApplication::closeAllWindows(); }

}  // namespace ohm
