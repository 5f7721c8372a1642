#include "platform/foundation/AppState.h"

#include <algorithm>

#include "platform/foundation/ValuesContext.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace ohm::AppState {

namespace {
bool gMacMode = false;
Rgba gPopoverBackground{1, 1, 1, 1};
Rgba gPopoverHighlight{0.0f, 0.478f, 1.0f, 1.0f};
}  // namespace

// The values core keeps the language; results read the digits through it.
const std::string& languageCode() { return ValuesContext::languageCode(); }
void setLanguageCode(const std::string& code) { ValuesContext::setLanguageCode(code); }
bool isGerman() { return languageCode() == "de"; }

int decimalPointsGlobal() {
    // Every result text asks, several times a key: read again only once the
    // store has changed.
    static uint64_t seen = 0;
    static int digits = 2;
    if (const uint64_t now = SettingsStore::revision(); now != seen) {
        digits = static_cast<int>(settings().get(Key::DecimalPointsGlobal));
        seen = now;
    }
    return digits;
}

namespace {
const bool gDigitsInstalled = [] {
    ValuesContext::setDecimalPointsSource(&decimalPointsGlobal);
    return true;
}();
}  // namespace

bool useDarkMode() { return ohm::settings().get(ohm::Key::UseDarkMode); }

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
