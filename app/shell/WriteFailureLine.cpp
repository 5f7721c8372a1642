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
    store_.setWriteStateHandler([this](const SettingsStore::WriteState& s) {
        showState(s.failing, s.diskFull, QString::fromStdString(s.why));
    });
    const SettingsStore::WriteState now = store_.writeState();
    showState(now.failing, now.diskFull, QString::fromStdString(now.why));
}

WriteFailureLine::~WriteFailureLine() { store_.setWriteStateHandler({}); }

void WriteFailureLine::showState(bool failing, bool diskFull, const QString& why) {
    if (!failing) {
        retry_->stop();
        hide();
        return;
    }
    setText(diskFull ? Lang::text("Changes cannot be saved: the disk is full. Free some space; Ohmquill keeps trying.",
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
