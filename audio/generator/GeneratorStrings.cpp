#include "audio/generator/GeneratorStrings.h"

#include <cstring>

#include "platform/foundation/AppState.h"

namespace {

using GeneratorStrings::Entry;

const Entry kTable[] = {
    {"appNameText", "Function Generator", "Funktionsgenerator"},
    {"frequencyText", "Frequency", "Frequenz"},
    {"frequencySettingsText", "Frequency Settings", "Frequenzeinstellungen"},
    {"fineTuneText", "Fine Tune", "Feinabstimmung"},
    {"presetsForSetText", "Presets", "Voreinstellungen"},
    {"sweepText", "Sweep", "Sweep"},
    {"sweepSettingsText", "Sweep Settings", "Sweep-Einstellungen"},
    {"noiseText", "Noise", "Rauschen"},
    {"outOfRangeText", "Out of range", "Außerhalb des Bereichs"},
    {"saveAndExitText", "Save and Exit", "Speichern und Schließen"},
    {"secText", "s", "s"},
    {"secondsText", "seconds", "Sekunden"},
    {"minFrequencyGreaterAsInfoText", "The lowest frequency must be at least", "Die kleinste Frequenz muss mindestens"},
    {"minFrequencyNotGreaterAsInfoText", "The lowest frequency must not be above the highest frequency",
     "Die kleinste Frequenz darf nicht über der größten Frequenz liegen"},
    {"maxFrequencySmallerAsInfoText", "The highest frequency must be at most", "Die größte Frequenz darf höchstens"},
    {"maxSweepSliderTimeText", "The longest sweep time is", "Die längste Sweep-Zeit beträgt"},
    {"minSweepSliderTimeText", "The shortest sweep time is", "Die kürzeste Sweep-Zeit beträgt"},
    {"sweepDurationText", "Sweep duration", "Sweep-Dauer"},
    {"fStepsText", "Frequency step", "Frequenzschritt"},
    {"stepDurationText", "Step duration", "Schrittdauer"},
    {"invalidInputText", "Invalid input", "Ungültige Eingabe"},
    {"invalidInputMessage1Text", "The frequency step must not be larger than the distance between start and stop.",
     "Der Frequenzschritt darf nicht größer sein als der Abstand zwischen Start und Stopp."},
    {"invalidInputMessage2Text", "A step must last at least 0.1 s.", "Ein Schritt muss mindestens 0,1 s dauern."},
    {"whiteText", "White", "Weiß"},
    {"pinkText", "Pink", "Rosa"},
    {"brownText", "Brown", "Braun"},
    {"blueText", "Blue", "Blau"},
    {"violetText", "Violet", "Violett"},
    {"greyText", "Grey", "Grau"},
    {"customText", "Filtered", "Gefiltert"},
    {"whiteNoiseText", "White noise: the same power at every frequency.",
     "Weißes Rauschen: gleiche Leistung bei jeder Frequenz."},
    {"pinkNoiseText", "Pink noise: the same power in every octave, falling by 3 dB per octave.",
     "Rosa Rauschen: gleiche Leistung in jeder Oktave, fällt um 3 dB pro Oktave."},
    {"brownNoiseText", "Brown noise: falling by 6 dB per octave, a deep rumble.",
     "Braunes Rauschen: fällt um 6 dB pro Oktave, ein tiefes Rumpeln."},
    {"blueNoiseText", "Blue noise: rising by 3 dB per octave.", "Blaues Rauschen: steigt um 3 dB pro Oktave."},
    {"violetNoiseText", "Violet noise: rising by 6 dB per octave.", "Violettes Rauschen: steigt um 6 dB pro Oktave."},
    {"greyNoiseText", "Grey noise: shaped by the inverse A-weighting curve, so it sounds equally loud at every frequency.",
     "Graues Rauschen: nach der umgekehrten A-Bewertung geformt, klingt bei jeder Frequenz gleich laut."},
    {"customNoiseText", "White noise through a low-pass or high-pass filter of your cut-off frequency.",
     "Weißes Rauschen durch einen Tief- oder Hochpass mit Ihrer Grenzfrequenz."},
    {"lowPassText", "Low-pass", "Tiefpass"},
    {"highPassText", "High-pass", "Hochpass"},
    {"cutOffFrequencyText", "Cut-off frequency", "Grenzfrequenz"},
    {"systemVolumeText", "Output Volume", "Ausgangslautstärke"},
    {"currentVolumeText", "Current volume", "Aktuelle Lautstärke"},
    {"pleaseNoteCurrentMaxVolumeText", "Highest volume now", "Derzeit höchste Lautstärke"},
    {"pleaseNoteCurrentMaxVolumeLeftText", "Highest volume now (left)", "Derzeit höchste Lautstärke (links)"},
    {"pleaseNoteCurrentMaxVolumeRightText", "Highest volume now (right)", "Derzeit höchste Lautstärke (rechts)"},
    {"switchOnForImmediateVolumeChangeText", "Switch on to change the volume at once",
     "Einschalten, um die Lautstärke sofort zu ändern"},
    {"channelReferenceMaxVolumeText", "Reference channel", "Bezugskanal"},
    {"leftText", "Left", "Links"},
    {"rightText", "Right", "Rechts"},
    {"linearText", "lin", "lin"},
    {"logarithmicText", "log", "log"},
    {"continuousText", "Continuous", "Stufenlos"},
    {"fixedStepsText", "Steps", "Schritte"},
    {"frequencySweepText", "Frequency", "Frequenz"},
    {"volumeSweepText", "Volume", "Lautstärke"},
    {"volumeSweepExplanationText", "The volume rises from 0 to the set amplitude over the sweep time.",
     "Die Lautstärke steigt über die Sweep-Zeit von 0 bis zur eingestellten Amplitude."},
    {"logSweepExplanationText", "Logarithmic sweep", "Logarithmischer Sweep"},
    {"sweepStartText", "Start", "Start"},
    {"sweepStopText", "Stop", "Stopp"},
    {"sweepTimeText", "Sweep time", "Sweep-Zeit"},
    {"repeatOffText", "Repeat off", "Wiederholung aus"},
    {"repeatOnText", "Repeat on", "Wiederholung an"},
    {"sirenOnText", "Siren: up and down again", "Sirene: auf und wieder ab"},
    {"timeDivText", "Time/div", "Zeit/Teil"},
    {"autoText", "AUTO", "AUTO"},
    {"noDeviceText", "No sound device: the generator runs without sound.",
     "Kein Audiogerät: der Generator läuft ohne Ton."},
    {"nullDeviceText", "No sound device: the tone is not played.", "Kein Audiogerät: der Ton wird nicht abgespielt."},
    {"deviceLostText", "The sound device was lost; playback stopped.",
     "Das Audiogerät ist weggefallen; die Wiedergabe wurde beendet."},
    {"emptyPageText", "This page is not available yet.", "Diese Seite ist noch nicht verfügbar."},
};

}  // namespace

namespace GeneratorStrings {

std::optional<QString> lookup(std::span<const Entry> table, const char* key, const char* language) {
    if (!key) return std::nullopt;
    const bool de = language && std::strcmp(language, "de") == 0;
    for (const Entry& e : table)
        if (std::strcmp(e.key, key) == 0) return QString::fromUtf8(de ? e.de : e.en);
    return std::nullopt;
}

QString text(const char* key, const char* language) { return lookup(kTable, key, language).value_or(QString()); }

QString text(const char* key) { return text(key, ohm::AppState::languageCode().c_str()); }

std::vector<const char*> keys() {
    std::vector<const char*> k;
    for (const auto& e : kTable) k.push_back(e.key);
    return k;
}

}  // namespace GeneratorStrings
