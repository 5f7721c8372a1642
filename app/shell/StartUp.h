#pragma once
// The start-up steps that fix the process-wide state before the first screen:
// language, appearance, Mac mode, the first-run numeric defaults, the missing
// defaults, the introduction flag and the screen measurements.
#include <optional>
#include <string>
#include <vector>

namespace ohm {

enum class SystemScheme { Unknown, Light, Dark };
// The desktop's colour scheme where Qt reports it, else light.
SystemScheme currentSystemScheme();

struct StartUpEnvironment {
    std::string localeName;                 // "de_AT", "en_GB", ...
    SystemScheme scheme = SystemScheme::Light;
    bool macMode = false;                   // desktop pad profile
    std::optional<std::string> language;    // --lang: this run only, nothing stored
};

// The language rule: the stored choice, else the locale's first two letters;
// anything but "en" or "de" becomes "en", which is then stored.
struct LanguageChoice {
    std::string code;
    bool store = false;  // write code under "UserConfiguredLanguage"
};
LanguageChoice chooseLanguage(const std::optional<std::string>& stored, const std::string& localeName);

class AppDelegate {
public:
    // Language, first-run appearance mark, following the system appearance,
    // Mac-mode flag, in this order.
    static void initialize(const StartUpEnvironment& env);
    // Bar colour and the application's palette for the current appearance.
    static void applyGlobalLook();
};

class LanguageBundle {
public:
    // Sets the language code and switches the translated string tables
    // ("<code>.lproj/Localizable.qm" among the resources, where one exists).
    static void setLanguage(const std::string& code);
};

class Init {
public:
    // First run only ("SliderInitialCheck" not "YES"): "DecimalPointsGlobal" 2.
    static bool initializeSliders();
    static bool clearUserDefaults() { return false; }
    // Removes every stored setting.
    static bool resetToDefaults();
};

class UIModeInit {
public:
    // The second appearance check, run when a help text view is made.
    static void doInit(SystemScheme scheme);
};

class IntroView {
public:
    static bool showIntroductionView();
    static void setIntroductionViewDone();
    static void resetIntroductionView();
};

class SettingsStore;
// What the stores have to tell the user once at start-up: the settings
// store's notices, then the saved calculations' (a damaged file is set aside
// now, so the user hears of it before finding an empty list).
std::vector<std::string> startUpNotices(SettingsStore& settings);

// Writes the symbol, letter, E-series and tolerance defaults that are absent.
void registerMissingDefaults();

// The start-up screens' measurements, from the window's size and insets in points.
void measurePadScreen(float width, float height, float topInset, float bottomInset);
void measurePhoneScreen(float width, float height, float topInset, float bottomInset);

}  // namespace ohm
