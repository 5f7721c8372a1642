#include "app/shell/QuitGuard.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

#include "platform/foundation/Lang.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"

namespace ohm::QuitGuard {

namespace {
const char* kAsking = "ohmQuitAsking";
const char* kLose = "ohmQuitLosesChanges";

QString question(const SettingsStore& store, size_t n) {
    const SettingsStore::WriteState s = store.writeState();
    const QString why = s.diskFull ? Lang::text("the disk is full", "der Datenträger ist voll")
                                   : QString::fromStdString(s.why);
    if (n == 1)
        return Lang::text(QString("1 change cannot be saved (%1). If you quit now, it is lost.").arg(why),
                          QString("1 Änderung kann nicht gespeichert werden (%1). Wenn du jetzt beendest, geht sie "
                                  "verloren.")
                              .arg(why));
    return Lang::text(QString("%1 changes cannot be saved (%2). If you quit now, they are lost.").arg(n).arg(why),
                      QString("%1 Änderungen können nicht gespeichert werden (%2). Wenn du jetzt beendest, gehen sie "
                              "verloren.")
                          .arg(n)
                          .arg(why));
}
}  // namespace

bool mayClose(QWidget* window, SettingsStore& store) {
    if (!window || window->property(kLose).toBool()) return true;
    if (store.unsavedCount() == 0 || store.retryUnsaved()) return true;
    if (window->property(kAsking).toBool()) return false;
    const size_t n = store.unsavedCount();
    auto* alert = new Alert(Lang::text("Changes Not Saved", "Änderungen nicht gespeichert"), question(store, n), window);
    alert->setObjectName("quitWithUnsavedChanges");
    alert->addButton(Lang::text("Keep Trying", "Weiter versuchen"), Alert::Style::Cancel);
    alert->addButton(n == 1 ? Lang::text("Quit and Lose 1 Change", "Beenden, 1 Änderung verwerfen")
                            : Lang::text(QString("Quit and Lose %1 Changes").arg(n),
                                         QString("Beenden, %1 Änderungen verwerfen").arg(n)),
                     Alert::Style::Destructive, [w = QPointer<QWidget>(window)](Alert&) {
                         if (!w) return;
                         w->setProperty(kLose, true);
                         QTimer::singleShot(0, w, [w] {
                             if (w) w->close();
                         });
                     });
    alert->setDefaultButton(0);
    alert->completion = [w = QPointer<QWidget>(window)](int) {
        if (w) w->setProperty(kAsking, false);
    };
    window->setProperty(kAsking, true);
    alert->present();
    return false;
}

void watchSessionEnd(QWidget* window, SettingsStore& store) {
    auto* app = qobject_cast<QGuiApplication*>(QGuiApplication::instance());
    if (!app) return;
    QObject::connect(app, &QGuiApplication::commitDataRequest, window,
                     [w = QPointer<QWidget>(window), &store](QSessionManager& manager) {
                         if (!w || store.unsavedCount() == 0 || store.retryUnsaved()) return;
                         // Only a session that lets us ask may be held back.
                         if (!manager.allowsInteraction()) return;
                         if (!mayClose(w, store)) manager.cancel();
                         manager.release();
                     });
}

}  // namespace ohm::QuitGuard
