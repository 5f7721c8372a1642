#pragma once
// The keyboards that type text other than a plain decimal number: eighteen
// character keys, no unit keys, and a mode read from the stored page name
// that decides which keys are enabled. Every keyboard-did-show applies the
// mode stored at that moment.
#include <utility>
#include <vector>

#include "core/keyboards/KeyboardBase.h"

class ModeKeyboard : public KeyboardBase {
    Q_OBJECT
public:
    void doButtonMarking() override;

    QStringList unitArray;  // stays empty: no unit titles
    int64_t selUnit = 0;

protected:
    // Per page name, the one-character titles that stay enabled; any other
    // page name enables every key.
    using Modes = std::vector<std::pair<QString, QString>>;
    ModeKeyboard(const QStringList& titles, Modes modes, QWidget* parent);

    void keyboardDidShow() override;
    void characterTitlesLoaded() override;
    void topLinePressed(int tag, const QString& title) override;
    void reloadTitles() { loadCharactersWithArray(titles_); }

private:
    QStringList titles_;
    Modes modes_;
};
