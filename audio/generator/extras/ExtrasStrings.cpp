#include "audio/generator/extras/ExtrasStrings.h"

#include <cstring>

#include "audio/generator/GeneratorStrings.h"
#include "platform/foundation/AppState.h"

namespace {
using GeneratorStrings::Entry;

const Entry kTable[] = {
    {"capitalONText", "ON", "EIN"},
    {"capitalOFFText", "OFF", "AUS"},
    {"playText", "Play", "Abspielen"},
    {"pauseText", "Pause", "Anhalten"},
    {"enterBPMText", "Beats per minute", "Schläge pro Minute"},
    {"enterBPMValueWithinRangeText", "Enter the tempo within the range", "Tempo im Bereich eingeben"},
    {"switchBPMCurrentlyOnText", "The tone pulses at this tempo", "Der Ton pulsiert in diesem Tempo"},
    {"switchBPMCurrentlyOffText", "The tone sounds steadily", "Der Ton klingt durchgehend"},
    {"fineTuneSettingsText", "Fine-tune steps", "Feineinstellung: Schritte"},
    {"changeVolumeInText", "Step the level in", "Pegel schrittweise in"},
    {"volumeStepSizeText", "Level step", "Pegelschritt"},
    {"frequencyStepSizeText", "Frequency step", "Frequenzschritt"},
    {"rangeText", "Range", "Bereich"},
    {"currentSystemVolumeText", "Current output gain", "Aktuelle Ausgangsverstärkung"},
    {"outputVolumeFineTuneNoteText",
     "The amplitude buttons step the signal, the gain buttons the generator's output gain; the output level is their product.",
     "Die Amplitudentasten verstellen das Signal, die Verstärkungstasten die Ausgangsverstärkung des Generators; der Ausgangspegel ist ihr Produkt."},
    {"signalAmplitudeText", "Signal amplitude", "Signalamplitude"},
    // The desktop has no system volume of its own here: the row steps the
    // generator's output gain.
    {"iphoneSystemVolumeText", "Output gain", "Ausgangsverstärkung"},
    {"ipadSystemVolumeText", "Output gain", "Ausgangsverstärkung"},
    {"outputVolumeText", "Output level", "Ausgangspegel"},
    {"selectMusicalNoteText", "Musical notes", "Musiknoten"},
    {"tuningSelectionText", "Tuning", "Stimmung"},
    {"repeatModeIsOffText", "Repeat is off", "Wiederholung ist aus"},
    {"repeatModeIsOnText", "Repeat is on", "Wiederholung ist an"},
    {"sirenModeIsOnText", "Siren is on: up and back down", "Sirene ist an: hinauf und wieder hinab"},
    {"bothChannelsEnabledText", "Both channels", "Beide Kanäle"},
    {"leftChannelEnabledText", "Left channel only", "Nur linker Kanal"},
    {"rightChannelEnabledText", "Right channel only", "Nur rechter Kanal"},
    {"balanceText", "Balance", "Balance"},
    {"historyText", "History", "Verlauf"},
    {"noHistoryText", "No history yet", "Noch kein Verlauf"},
    {"deleteText", "Delete", "Löschen"},
    {"clearHistoryText", "Clear history", "Verlauf löschen"},
    {"clearHistoryMessageText", "Remove every entry of this page's history?",
     "Alle Einträge im Verlauf dieser Seite entfernen?"},
    {"cancelText", "Cancel", "Abbrechen"},
    {"todayText", "Today", "Heute"},
    {"yesterdayText", "Yesterday", "Gestern"},
    {"thisWeekText", "This week", "Diese Woche"},
    {"lastWeekText", "Last week", "Letzte Woche"},
    {"sineText", "Sine", "Sinus"},
    {"squareText", "Square", "Rechteck"},
    {"triangleText", "Triangle", "Dreieck"},
    {"sawtoothText", "Sawtooth", "Sägezahn"},
    // The history rows name the noise briefly; the noise page's own table
    // explains each colour under the same keys.
    {"whiteNoiseText", "White noise", "Weißes Rauschen"},
    {"pinkNoiseText", "Pink noise", "Rosa Rauschen"},
    {"brownNoiseText", "Brown noise", "Braunes Rauschen"},
    {"blueNoiseText", "Blue noise", "Blaues Rauschen"},
    {"violetNoiseText", "Violet noise", "Violettes Rauschen"},
    {"greyNoiseText", "Grey noise", "Graues Rauschen"},
    {"customNoiseText", "Filtered noise", "Gefiltertes Rauschen"},
    {"fSweepText", "Frequency sweep", "Frequenz-Sweep"},
    {"varSweepText", "Stepped sweep", "Sweep in Stufen"},
    {"enterCustomFrequencyText", "Enter a frequency, then tap a preset", "Frequenz eingeben, dann Voreinstellung antippen"},
    {"setBackToDefaultsText", "Back to defaults", "Auf Standard zurücksetzen"},
    {"phaseSettingText", "Phase of the channels", "Phase der Kanäle"},
    {"changePresetsForSetText", "Change the presets of set", "Voreinstellungen ändern, Satz"},
    // A saved sweep's repeat and step, in words (no font here draws the pictograms).
    {"sirenShortText", "Siren", "Sirene"},
    {"repeatShortText", "Repeat", "Wiederholung"},
    {"stepEveryText", "Step %1 every %2", "Schritt %1 alle %2"},
};
}  // namespace

namespace ExtrasStrings {
QString text(const char* key, const char* language) {
    if (auto t = GeneratorStrings::lookup(kTable, key, language)) return *t;
    return GeneratorStrings::text(key, language);
}

QString text(const char* key) { return text(key, ohm::AppState::languageCode().c_str()); }

std::vector<const char*> keys() {
    std::vector<const char*> k;
    for (const Entry& e : kTable) k.push_back(e.key);
    return k;
}
}  // namespace ExtrasStrings
