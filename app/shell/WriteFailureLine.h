#pragma once
// One line along the window's bottom edge while settings cannot be saved: it
// appears with the first failed write, retries every few seconds and goes
// once a write works again. It never blocks the window.
#include <QLabel>

#include "platform/store/SettingsStore.h"

namespace ohm {

class ScreenTimer;

class WriteFailureLine : public QLabel {
public:
    static constexpr double kRetrySeconds = 5.0;

    WriteFailureLine(SettingsStore& store, QWidget* window);
    ~WriteFailureLine() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void showState(const SettingsStore::WriteState& s);
    void place();
    SettingsStore& store_;
    ScreenTimer* retry_ = nullptr;
};

}  // namespace ohm
