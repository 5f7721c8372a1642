#include "audio/generator/pages/PageStrings.h"

#include "audio/generator/GeneratorStrings.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "platform/foundation/AppState.h"

namespace {
using GeneratorStrings::Entry;

const Entry kTable[] = {
    // settings page
    {"settingsText", "Settings", "Einstellungen"},
    {"lightText", "Light", "Hell"},
    {"darkText", "Dark", "Dunkel"},
    {"onlyAvailableForLinearSliderText", "Only available for the linear slider", "Nur beim linearen Slider verfügbar"},
    {"hrsText", "hrs", "Std"},
    {"minText", "min", "Min"},
    {"sweepSliderMinMaxRangeText", "The sweep time must lie within", "Die Sweep-Zeit muss liegen zwischen"},
    {"fSliderStepSizeRangeText", "The slider step size must lie within", "Die Schrittgröße des Sliders muss liegen zwischen"},
    {"sureToRestoreDefaultSettingsText", "Restore all generator settings to their defaults?",
     "Alle Generator-Einstellungen auf Standard zurücksetzen?"},
    {"restoreText", "Restore", "Zurücksetzen"},
    {"defaultSettingsRestoredText", "The default settings are restored", "Die Standardeinstellungen sind wiederhergestellt"},
    {"splashScreenText", "Show the start picture", "Startbild zeigen"},
    {"backgroundModeText", "Keep playing in the background", "Im Hintergrund weiterspielen"},
    {"appearanceText", "Appearance", "Erscheinungsbild"},
    // saved configurations
    {"savedText", "Saved", "Gespeicherte"},
    {"configurationsText", "configurations", "Konfigurationen"},
    {"configurationText", "configuration", "Konfiguration"},
    {"dualToneText", "Dual Tone", "Zweiton"},
    {"burstText", "Burst", "Burst"},
    {"noSavedConfigurationsText", "No saved configurations on this page yet.",
     "Auf dieser Seite sind noch keine Konfigurationen gespeichert."},
    {"savedAdditionalText", "further saved", "weitere gespeicherte"},
    {"goToTabToOpenText", "Open their page to play the", "Ihre Seite öffnen, um abzuspielen: die"},
    {"channelText", "Channel", "Kanal"},
    {"signalText", "Signal", "Signal"},
    {"noteSineText", "Note (sine)", "Note (Sinus)"},
    {"deleteAllConfigurationsText", "Delete all configurations of this page", "Alle Konfigurationen dieser Seite löschen"},
    {"dragAndDropIconsToRearrangeText", "Drag a card to rearrange it; drop it on the bin that appears at the top to delete it.",
     "Eine Karte ziehen, um sie umzustellen; auf den Papierkorb ziehen, der oben erscheint, um sie zu löschen."},
    {"sureToDeleteAllConfigurationsText", "Delete all configurations of this page?",
     "Alle Konfigurationen dieser Seite löschen?"},
    {"binText", "Drop a card here to delete it", "Karte hier ablegen, um sie zu löschen"},
    {"sureToDeleteConfigurationText", "Delete this configuration?", "Diese Konfiguration löschen?"},
    {"openConfigurationsText", "Open saved configurations", "Gespeicherte Konfigurationen öffnen"},
    {"saveConfigurationText", "Save this configuration", "Diese Konfiguration speichern"},
    {"configurationSavedText", "Configuration saved", "Konfiguration gespeichert"},
    // dual-tone page
    {"leftFrequencyText", "Left frequency", "Linke Frequenz"},
    {"rightFrequencyText", "Right frequency", "Rechte Frequenz"},
    {"leftChannelFrequencyText", "Left channel", "Linker Kanal"},
    {"rightChannelFrequencyText", "Right channel", "Rechter Kanal"},
    {"leftChannelText", "Left channel", "Linker Kanal"},
    {"rightChannelText", "Right channel", "Rechter Kanal"},
    {"sliderStartFrequencyText", "Lowest slider frequency", "Niedrigste Slider-Frequenz"},
    {"sliderStopFrequencyText", "Highest slider frequency", "Höchste Slider-Frequenz"},
};
}  // namespace

namespace PageStrings {
QString text(const char* key, const char* language) {
    if (auto t = GeneratorStrings::lookup(kTable, key, language)) return *t;
    return ExtrasStrings::text(key, language);
}

QString text(const char* key) { return text(key, ohm::AppState::languageCode().c_str()); }

std::vector<const char*> keys() {
    std::vector<const char*> k;
    for (const Entry& e : kTable) k.push_back(e.key);
    return k;
}
}  // namespace PageStrings
