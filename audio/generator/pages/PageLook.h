#pragma once
// What the dual-tone, settings and saved-configurations pages share: reading
// a typed number and the accent and warning colours.
#include <QString>

#include "audio/generator/single/SinglePageParts.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/PageKit.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/SettingsStore.h"

namespace PageLook {
inline double readNumber(const QString& t, const char* unit = "Hz") { return SinglePage::readNumber(t, unit); }
using ohm::PageKit::dark;
inline QString accent() { return dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)"; }
inline QString plain() { return dark() ? "white" : "black"; }

}  // namespace PageLook
