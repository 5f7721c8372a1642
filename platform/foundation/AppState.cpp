#include "platform/foundation/AppState.h"

#include <algorithm>

#include "platform/store/SettingsStore.h"

namespace ohm::AppState {

namespace {
std::string& language() {
    static std::string code = "en";
    return code;
}
bool gMacMode = false;
Rgba gPopoverBackground{1, 1, 1, 1};
Rgba gPopoverHighlight{0.0f, 0.478f, 1.0f, 1.0f};
}  // namespace

const std::string& languageCode() { return language(); }
void setLanguageCode(const std::string& code) { language() = code; }
bool isGerman() { return language() == "de"; }

int decimalPointsGlobal() {
    auto& s = SettingsStore::standard();
    Value v = s.objectForKey("DecimalPointsGlobal");
    if (v.isAbsent()) return 2;
    return static_cast<int>(std::clamp<int64_t>(v.toInteger(), 1, 10));
}

bool useDarkMode() { return SettingsStore::standard().boolForKey("UseDarkMode"); }

bool macMode() { return gMacMode; }
void setMacMode(bool on) { gMacMode = on; }

ScreenMetrics& screenMetrics() {
    static ScreenMetrics m;
    return m;
}

Rgba popoverBackgroundColour() { return gPopoverBackground; }
Rgba popoverHighlightColour() { return gPopoverHighlight; }
void setPopoverColours(const Rgba& background, const Rgba& highlight) {
    gPopoverBackground = background;
    gPopoverHighlight = highlight;
}

}  // namespace ohm::AppState
