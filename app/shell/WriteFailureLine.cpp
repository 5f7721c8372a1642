#include "app/shell/WriteFailureLine.h"

#include <QEvent>

#include "app/shell/EdgeLine.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"

namespace ohm {

WriteFailureLine::WriteFailureLine(SettingsStore& store, QWidget* window) : QLabel(window), store_(store) {
    setObjectName("writeFailureLine");
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(6);
    setAutoFillBackground(true);
    setStyleSheet("QLabel { background: #b00020; color: white; }");
    hide();
    retry_ = new ScreenTimer(this, [this] { store_.retryUnsaved(); });
    if (window) window->installEventFilter(this);
    store_.setWriteStateHandler([this](const SettingsStore::WriteState& s) { showState(s); });
    showState(store_.writeState());
}

WriteFailureLine::~WriteFailureLine() { store_.setWriteStateHandler({}); }

void WriteFailureLine::showState(const SettingsStore::WriteState& s) {
    if (!s.failing) {
        retry_->stop();
        hide();
        return;
    }
    const QString why = QString::fromStdString(s.why);
    const QString folder = QString::fromStdString(s.folder);
    using Fault = SettingsStore::FolderFault;
    // No retry can write where no folder can be: what stands there, and what to do.
    const QString what =
        s.folderFault == Fault::File ? Lang::text("The data folder %1 is a file, not a folder.",
                                                  "Der Datenordner %1 ist eine Datei, kein Ordner.")
        : s.folderFault == Fault::DanglingLink
            ? Lang::text("The data folder %1 is a link to something that does not exist.",
                         "Der Datenordner %1 ist ein Verweis auf etwas, das es nicht gibt.")
        : s.folderFault == Fault::LinkLoop
            ? Lang::text("The data folder %1 is a link that leads back to itself.",
                         "Der Datenordner %1 ist ein Verweis, der auf sich selbst zurückführt.")
            : QString();
    if (!what.isEmpty())
        setText(what.arg(folder) + ' ' +
                Lang::text("Nothing can be kept until another data folder is chosen; changes stay in memory while "
                           "Ohmquill runs.",
                           "Nichts kann behalten werden, bis ein anderer Datenordner gewählt ist; Änderungen bleiben "
                           "im Speicher, solange Ohmquill läuft."));
    else
        setText(s.diskFull ? Lang::text("Changes cannot be saved: the disk is full. Free some space; Ohmquill keeps trying.",
                                  "Änderungen können nicht gespeichert werden: Der Datenträger ist voll. Bitte "
                                  "Speicherplatz freigeben; Ohmquill versucht es weiter.")
                     : Lang::text(QString("Changes cannot be saved (%1). Ohmquill keeps trying.").arg(why),
                                  QString("Änderungen können nicht gespeichert werden (%1). Ohmquill versucht es "
                                          "weiter.")
                                      .arg(why)));
    if (!retry_->isActive()) retry_->start(kRetrySeconds, true);
    place();
    show();
    raise();
}

void WriteFailureLine::place() {
    QWidget* w = parentWidget();
    if (!w) return;
    const int h = heightForWidth(w->width());
    setGeometry(0, w->height() - h, w->width(), h);
}

bool WriteFailureLine::eventFilter(QObject* o, QEvent* e) {
    followWindow(this, o, e, [this] { place(); });
    return QLabel::eventFilter(o, e);
}

}  // namespace ohm
