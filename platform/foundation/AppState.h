#pragma once
// Process-wide state that the app shell fills at start-up (and tests set
// directly): language, Mac mode, the start-up screen metrics, popover colours.
#include <string>

namespace ohm {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

namespace AppState {

// "en" or "de"; set once at start-up and by the settings screen.
const std::string& languageCode();
void setLanguageCode(const std::string& code);
bool isGerman();

// From the settings store; the digits are read again only after it changed.
int decimalPointsGlobal();  // clamped to 1..10; 2 when unset
bool useDarkMode();

// Desktop pad profile: system keyboard and unit popover instead of custom keyboards.
bool macMode();
void setMacMode(bool on);

// Kept in points, single precision, as measured by the start-up screen; all 0 before.
struct ScreenMetrics {
    float topInset = 0, bottomInset = 0, width = 0, height = 0, widthSurplus = 0;
    bool notch = false;
};
ScreenMetrics& screenMetrics();

// The accent colour: selected rows, and in the dark appearance where the
// light one uses the platform blue.
constexpr Rgba accentColour{0.28f, 0.77f, 1.0f, 1.0f};
Rgba popoverBackgroundColour();
Rgba popoverHighlightColour();
void setPopoverColours(const Rgba& background, const Rgba& highlight);

}  // namespace AppState
}  // namespace ohm
