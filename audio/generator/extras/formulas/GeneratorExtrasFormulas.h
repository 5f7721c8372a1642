#pragma once
// Plain arithmetic behind the generator's notes, presets, BPM gate, fine-tune
// steps, saved configurations and history texts. No Qt here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Music_Notes {
constexpr int referenceCount = 8;  // A4 = 432, 434 .. 446 Hz
constexpr int noteCount = 108;     // C0 .. B8
constexpr int a4Index = 57;

// A4 of reference index 0..7; 0 outside.
double referencePitch(int referenceIndex);
// The 108 note texts ("16.35") of one reference pitch; empty outside 0..7.
std::vector<std::string> table(int referenceIndex);
std::vector<std::string> musicNotes432();
std::vector<std::string> musicNotes434();
std::vector<std::string> musicNotes436();
std::vector<std::string> musicNotes438();
std::vector<std::string> musicNotes440();
std::vector<std::string> musicNotes442();
std::vector<std::string> musicNotes444();
std::vector<std::string> musicNotes446();
// The frequency of a note, none for an index outside its range (never 0 Hz).
std::optional<double> frequency(int referenceIndex, int noteIndex);
// The note nearest in pitch to hz; none outside C0..B8 (by half a semitone) or
// for a reference out of range.
std::optional<int> nearestNote(int referenceIndex, double hz);
// Octave digit 0..8 and semitone 0..11 of a note index.
inline int octaveOf(int note) { return note / 12; }
inline int semitoneOf(int note) { return note % 12; }
}  // namespace Music_Notes

namespace BpmRules {
constexpr int minTempo = 1;
constexpr int maxTempo = 600;
constexpr float firstHoldInterval = 0.25f;
// A stored tempo fit for use: outside 1..600 gives 1.
int usableTempo(int64_t stored);
// Seconds between two gate ticks: half a beat.
double halfBeatSeconds(int64_t tempo);
// One -/+ step from r; none when the result leaves 1..600.
std::optional<int> step(int64_t r, bool plus);
// The press-and-hold interval after a step: 5 ms shorter down to 10 ms, held
// in single precision like the buttons' timer.
float nextHoldInterval(float interval);
// The leading integer of a typed text (0 for no number), as the field reads it.
int64_t integerOfText(const std::string& text);
double doubleOfText(const std::string& text);
}  // namespace BpmRules

namespace PresetHelperRules {
constexpr int rowCount = 6;
constexpr int rowLength = 8;
// The factory texts of one row ("20.0" ...); empty outside 0..5.
std::vector<std::string> factoryRow(int row);
// Segment title of a frequency: "31.5", "125", "6.3k", "18k"; "" for NaN.
std::string segmentTitle(float hz);
}  // namespace PresetHelperRules

namespace FineTuneRules {
constexpr float maxLevelStep = 10.0f;
constexpr float maxFrequencyStep = 100.0f;
// A stored step fit for stepping: at or below 0 (or NaN) counts as 1.
float usableStep(float stored);
// Typing into a step field: the value to store, or none (the field empties).
std::optional<float> typedStep(const std::string& text, float limit);
// On closing: an empty field or exactly 0 is stored as 1.
std::optional<float> stepOnClose(const std::string& text);
// "0.5" -> "0.5", 2 -> "2", at most three fraction digits.
std::string stepText(double v);
}  // namespace FineTuneRules

namespace SavedConfigurationRules {
constexpr int64_t scratchIdentifier = 1000;
struct Allocation {
    int64_t identifier;
    int64_t counter;  // to store under the counter key
};
// The next identifier: 1 on an empty list, else the counter plus one; never
// the scratch identifier and never one the list already holds.
Allocation allocate(const std::vector<int64_t>& listed, int64_t counter);
// A list entry as an identifier: decimal digits only, positive; none otherwise.
std::optional<int64_t> parseIdentifier(const std::string& text);
// The one-time waveform renumbering: 1..4 -> w-1, 5 -> 0, else unchanged.
int64_t convertedWaveform(int64_t w);
}  // namespace SavedConfigurationRules

namespace HistoryRules {
constexpr int slotCount = 30;
// "%dHistoryDataForTab%d" of slot then page.
std::string slotKey(int slot, int page);
// "L+R", "L", "R" or "L+R (0.3)".
std::string channelText(int64_t channel, double balance);
// String key of a waveform name: 0..3, anything else sine (or "" when
// emptyForUnknown, as the dual rows have it).
const char* waveformKey(int64_t w, bool emptyForUnknown = false);
// String key of a noise name 0..6 ("" outside).
const char* noiseKey(int64_t n);
// |R - L| in degrees, 0 when it reaches a full turn.
double phaseDifferenceDegrees(double left, double right);
}  // namespace HistoryRules

namespace BalanceRules {
// A stored balance fit for the slider: clamped to -1..1, NaN centred.
float usable(float stored);
// Within 0.05 of the centre the balance snaps to 0.
float snapped(float v);
// The indicator line's x in a view `width` wide: -1 the left edge, +1 one
// point inside the right edge.
int indicatorX(double balance, int width);
}  // namespace BalanceRules

namespace SettingsRules {
// The settings page's range check over the four limit fields, in its order:
// 1 minimum below 1 Hz, 2 minimum above 21000 Hz, 3 maximum above 21000 Hz,
// below 1 Hz or below the minimum (reset to 21000, so a slider never runs
// backwards or towards 0 Hz), 4 sweep time outside 0.1..600 s, 5 step size
// outside 0.01..100 Hz, 6 minimum above maximum. A value that is no number
// fails its rule.
struct Checked {
    double minFrequency, maxFrequency, maxSweepTime, stepSize;
    int lastFailedRule;  // 0: all passed; the alert names this one
    unsigned failed;     // bit r: rule r failed
};
Checked rangeCheck(double minF, double maxF, double sweepTime, double step);
}  // namespace SettingsRules

namespace PhaseRules {
// A stored phase fit for the slider: clamped to -pi..pi, NaN 0.
double usable(double radians);
// Whole degrees, halves away from zero.
int degrees(double radians);
// "90°", "-180°".
std::string degreeText(double radians);
// The one-degree stepper: the new phase in radians from the shown degrees
// (-180..180) and the slider's value.
double stepped(int shownDegrees, double sliderRadians, bool plus);
// The preview trace: one offset per point x = 0..width for amplitude a
// (points), frequency F, phase P and waveform k (0 or 4 sine, 1 square,
// 2 triangle, 3 sawtooth, else flat) on a screen `screenWidth` points wide.
std::vector<float> trace(double a, double F, double P, int k, int width, double screenWidth);
}  // namespace PhaseRules
