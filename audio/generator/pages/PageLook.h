#pragma once
// What the dual-tone, settings and saved-configurations pages share: the
// store, reading a typed number, the accent and warning colours and the
// character filter of their number fields.
#include <QString>

#include "platform/foundation/AppState.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/SettingsStore.h"

namespace PageLook {
inline ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
inline double readNumber(const QString& t) { return ohm::NumberText::leadingDouble(t.toStdString()); }
inline bool dark() { return ohm::AppState::useDarkMode(); }
inline QString accent() { return dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)"; }
inline QString plain() { return dark() ? "white" : "black"; }
inline const QString kRed = "color: rgb(255, 59, 48);";
// Digits, one ".", deletion; a leading 0 only as "0" or ".".
inline bool acceptsNumberText(const QString& r) {
    if (r.isEmpty() || r == "." || r == "0") return true;
    return ohm::NumberText::leadingInteger(r.toStdString()) != 0;
}
}  // namespace PageLook
