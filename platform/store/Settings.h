#pragma once
// Every app-level setting once: its key, type, default and the repair of a
// damaged value. Reads and writes name a typed key, so a misspelt key does
// not compile and a value cannot stand where its key should.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The calculator template's keys of field k: prefix + "TF_" + k + "_" + name,
// and of its slider: prefix + "SL_" + k + "_" + name.
enum class TF { dVal, dUnit, rVal, rUnit, EVal1, EVal2, TVal, TrVal, rF };
enum class SL { MinVal, MaxVal, SndVal, dF, rF };
const char* keyName(TF key);
const char* keyName(SL key);

namespace ohm {

class SettingsStore;
class Value;
using Array = std::vector<Value>;

namespace schema {

struct BoolKey {
    std::string_view name;
    bool fallback = false;
};
// Outside min..max a damaged value is clamped, or replaced by the fallback.
struct IntKey {
    std::string_view name;
    int64_t fallback = 0;
    int64_t min = INT64_MIN;
    int64_t max = INT64_MAX;
    bool clamp = false;
};
// Outside min..max a value is clamped; one that is not a number reads as the
// fallback, unless `asStored`: a result kept for another page (an output
// without a value) reads as it was written.
struct RealKey {
    std::string_view name;
    double fallback = 0;
    bool single = false;  // kept as a float, as the slider writes it
    double min = -1e308;
    double max = 1e308;
    bool asStored = false;
};
// A stored text outside `allowed` (when given) reads as the fallback.
struct TextKey {
    std::string_view name;
    std::string_view fallback;
    std::span<const std::string_view> allowed = {};
};
// Keys numbered by group: "Calc%dPreviousTool".
struct IntFamily {
    std::string_view prefix;
    std::string_view suffix;
    int64_t fallback = 0;
    std::string name(int n) const;
};
struct RealFamily {
    std::string_view prefix;
    std::string_view suffix;
    double fallback = 0;
    std::string name(int n) const;
};
// A list of values kept whole; one that is absent or not a list reads as none.
struct ListKey {
    std::string_view name;
};
// Lists numbered by group: "FavoriteToolsForCalc%d".
struct ListFamily {
    std::string_view prefix;
    std::string_view suffix;
    std::string name(int n) const;
};
// Texts numbered by group: "ComponentSearchString%d".
struct TextFamily {
    std::string_view prefix;
    std::string_view suffix;
    std::string_view fallback;
    std::string name(int n) const;
};
// Integers numbered twice: "C15Col2" (group, column), "Calc34_3InputState1".
struct IntGrid {
    std::string_view prefix;
    std::string_view middle;
    int64_t fallback = 0;
    std::string name(int a, int b) const;
};
// Texts named after a word: "MakerSite" + maker.
struct TextByName {
    std::string_view prefix;
    std::string_view fallback;
    std::string name(std::string_view word) const;
};
// A value kept as it was handed over (a window's geometry, a table): the
// reader makes sense of it.
struct ValueKey {
    std::string_view name;
};
// Values numbered twice, kept as handed over: "3HistoryDataForTab1".
struct ValueGrid {
    std::string_view prefix;
    std::string_view middle;
    std::string name(int a, int b) const;
};
// A key an older version wrote and this one only carries over: read once by
// the migration, which removes it.
struct LegacyKey {
    std::string_view name;
};
// A field of a saved record, one key per record: the record's identifier,
// then `key.name` ("12" + "Type"), with the declaration's type, default and
// repair.
template <class K>
struct RecordKey {
    K key;
    std::string name(int64_t id) const { return std::to_string(id) + std::string(key.name); }
};
// The colour-code rings through which a drawing hands its bands to the picker
// of its kind and band count, numbered from 1: the digits and the multiplier
// are integers (the colour + 1), the tolerance and voltage after them doubles.
struct CodeRings {
    IntFamily band;
    int bands = 0;
    int count = 0;
    constexpr RealFamily mark() const { return {band.prefix, band.suffix}; }
};

inline constexpr std::string_view kLanguages[] = {"en", "de"};
inline constexpr std::string_view kSymbolStyles[] = {"US", "EU"};
inline constexpr std::string_view kVoltageLetters[] = {"V", "U"};
inline constexpr std::string_view kESeries[] = {"E6", "E12", "E24", "E48", "E96"};
inline constexpr std::string_view kTolerances[] = {"0.05%", "0.1%", "0.25%", "0.5%", "1%", "2%", "5%", "10%", "20%"};
inline constexpr std::string_view kYesNo[] = {"YES", "NO"};

}  // namespace schema

namespace Key {
using namespace schema;
inline constexpr TextKey UserConfiguredLanguage{"UserConfiguredLanguage", "en", kLanguages};
inline constexpr BoolKey UseDarkMode{"UseDarkMode"};
inline constexpr BoolKey UseDarkModeAuto{"UseDarkModeAuto"};
inline constexpr TextKey ResistorSymbolType{"ResistorSymbolType", "EU", kSymbolStyles};
inline constexpr TextKey VoltageCharacterType{"VoltageCharacterType", "U", kVoltageLetters};
inline constexpr TextKey PreferredESeries{"PreferredESeries", "E12", kESeries};
inline constexpr RealKey PreferredESeriesRange{"PreferredESeriesRange", 11};
inline constexpr TextKey PreferredResistorTolerance{"PreferredResistorTolerance", "5%", kTolerances};
inline constexpr RealKey PreferredResistorToleranceDouble{"PreferredResistorToleranceDouble", 0.05};
inline constexpr IntKey DecimalPointsGlobal{"DecimalPointsGlobal", 2, 1, 10, true};
// 0 is the main screen, 1..40 the groups, above them the shell's own pages.
inline constexpr IntKey SelectedCalculator{"SelectedCalculator", 0, 0};
inline constexpr IntFamily PreviousTool{"Calc", "PreviousTool"};
inline constexpr TextKey KeyBoardType{"KeyBoardType", ""};
inline constexpr TextKey KeyBoardCallViaButton{"KeyBoardCallViaButton", "", kYesNo};
inline constexpr TextKey RefToolsWebLink{"RefToolsWebLink", ""};
inline constexpr TextKey RefToolsComponentName{"RefToolsComponentName", ""};
inline constexpr TextKey DatasheetSiteAddress{"DatasheetSiteAddress", ""};
// The file name of the document last exported.
inline constexpr TextKey ExportedDocumentName{"calcOhmquillComponentNameForiBooks", ""};
inline constexpr TextKey FormulaSearchString{"FormulaSearchString", ""};
inline constexpr BoolKey ReturnFromDropbox{"ReturnFromDropbox"};
inline constexpr RealKey NotesBrushSliderValue{"NotesBrushSliderValue", 0, true};
inline constexpr RealKey OhmquillPadInfoViewContentOffset{"OhmquillPadInfoViewContentOffset", 0, true};
// First-run marks, "YES" once done.
inline constexpr TextKey FirstTimeAppearanceCheckEnd2019{"FirstTimeAppearanceCheckEnd2019", "", kYesNo};
inline constexpr TextKey FirstTimeAppearanceCheckMid2021{"FirstTimeAppearanceCheckMid2021", "", kYesNo};
inline constexpr TextKey SliderInitialCheck{"SliderInitialCheck", "", kYesNo};
inline constexpr TextKey ShowIntroductionAtStartup{"showIntroductionAtStartupV10", "YES"};
// The window's place and size as the window system hands them over.
inline constexpr ValueKey WindowGeometry{"WindowGeometry"};
// Favorites: a flag list per group (1 marks a favorite subtool), the
// favorites in the order they were chosen ([group, subtool] pairs) and the
// first-run mark ("OK").
inline constexpr ListFamily FavoriteTools{"FavoriteToolsForCalc", ""};
inline constexpr ListKey SelectedFavTools{"SelectedFavToolsForAllCalcs"};
inline constexpr TextKey InitFavoriteStates{"InitFavoriteStates", ""};
// The user's own component table (a list of records).
inline constexpr ValueKey PDFTableData{"PDFTableData"};
// The component search's text per group.
inline constexpr TextFamily ComponentSearchString{"ComponentSearchString", "", ""};
// The component lists' wheels: the row of each column per group.
inline constexpr IntGrid ListColumn{"C", "Col"};
// A maker's documents site the lists' footers name, when the user set one.
inline constexpr TextByName MakerSite{"MakerSite", ""};

// Screens' own keys that carry no storage prefix.
inline constexpr std::string_view kOnOff[] = {"ON", "OFF"};
// Astable 555: the diode across R2 ("OFF" or not).
inline constexpr TextKey Calc4Sub3DiodeSwitch{"Calc4Sub3DiodeSwitch", "", kOnOff};
// Flip-flop: the LED's state (1 lit); coin toss: the last throw.
inline constexpr IntKey Calc4Sub4Toggle{"calc4_Sub4_togNr"};
inline constexpr IntKey Calc4Sub8Coin{"calc4_Sub8_randNum"};
// Switch demos: the two-way and three-switch buttons, the latching lamp, the relay's button.
inline constexpr BoolKey Calc37Sub05Buttons[2] = {{"Calc37Sub05LeftButton"}, {"Calc37Sub05RightButton"}};
inline constexpr BoolKey Calc37Sub06Buttons[3] = {
    {"Calc37Sub06LeftButton"}, {"Calc37Sub06RightButton"}, {"Calc37Sub06CrossButton"}};
inline constexpr BoolKey Calc37Sub07LampState{"Calc37Sub07LampState"};
inline constexpr BoolKey Calc37Sub08Button{"Calc37Sub08Button"};
// Logic gates: the symbol standard (0..2), shared by every gate.
inline constexpr IntKey Calc34Standard{"Calc34Standard"};
// MOSFET switch: the calculation method (0 or 1).
inline constexpr IntKey MOSFETCalculationMethod{"MOSFETCalculationMethod"};
// Sine demos: range and waveform segments, the Vp and Vpp lines.
inline constexpr IntKey Calc6Sub6SegControl{"Calc6Sub6SegControl"};
inline constexpr IntKey Calc6Sub6SegControlWaveform{"Calc6Sub6SegControlWaveform"};
inline constexpr BoolKey Calc6Sub6VpSwitch{"Calc6Sub6VpSwitch"};
inline constexpr BoolKey Calc6Sub6VppSwitch{"Calc6Sub6VppSwitch"};
inline constexpr IntKey Calc6Sub11SegControlWaveform{"Calc6Sub11SegControlWaveform"};
// The generator's page (1-based).
inline constexpr IntKey Calc6Sub4PreviousCalc{"nCalc6_Sub4PreviousCalc"};
// The page of each non-linear topic (1-based).
inline constexpr IntFamily Calc9PreviousCalcSub{"nCalc09PreviousCalcSub", ""};
// The datasheet the logic lists show last.
inline constexpr IntKey Calc33Component{"Calc33_Component_SequentialLogicICs"};
inline constexpr IntKey Calc34Component{"Calc34_Component_LogicGates"};
// Logic gates: each input's state (0 or 1) per gate.
inline constexpr IntGrid Calc34InputState{"Calc34_", "InputState"};
// Audio scope: first-run marks, microphone switch, view, the three sliders.
inline constexpr TextKey C11FirstTime{"C11_FirstTime", ""};
inline constexpr TextKey C11FirstTime2024{"C11_FirstTime_2024", ""};
inline constexpr TextKey C11Switch{"C11_Switch", "", kOnOff};
inline constexpr IntKey C11SegmentedControl{"C11_SegmentedControl", 0, 0, 2, true};
inline constexpr RealKey C11XSndVal{"C11_X_SndVal", 0.5, true, 0.5, 50};
inline constexpr RealKey C11YSndVal{"C11_Y_SndVal", 0.5, true, 0.5, 50};
inline constexpr RealKey C11FFTLabelSize{"C11_FFTLabelSize", 0, true};

// The audio generator and its pages. The first-start marks are set once their
// defaults are written ("ON" for the texts).
inline constexpr BoolKey DoThisInitOnlyOneTime{"DO_THIS_INIT_ONLY_ONE_TIME"};
inline constexpr BoolKey TransitionToNewDefaultsMid2024{"TRANSITION_TO_NEW_DEFAULTS_Mid2024"};
inline constexpr BoolKey QovAppScopeScaleIndexIsSet{"QovApp_scopeScaleIndex_Is_Set"};
inline constexpr BoolKey QovNewFineTuneScreenFirstTimeInitDone2024{"QovNewFineTuneScreenFirstTimeInitDONE_2024"};
inline constexpr BoolKey AmplitudeDualFGenIsSet{"AmplitudeDualFGenIsSet"};
inline constexpr TextKey QovAppEnd2018NewSettings{"QovApp_End2018_NewSettings", ""};
inline constexpr TextKey QovAppEnd2022NewSettings{"QovApp_End2022_NewSettings", ""};
inline constexpr TextKey QovAppFirstTimeInit{"QovAppFirstTimeInit", ""};
// The limits page: frequency range (Hz), longest sweep (s), slider step (Hz).
inline constexpr RealKey MinFrequencyUser{"MinFrequencyUser"};
inline constexpr RealKey MaxFrequencyUser{"MaxFrequencyUser"};
inline constexpr RealKey MaxSweepTimeUser{"MaxSweepTimeUser"};
inline constexpr RealKey FrequencyStepSizeUser{"FrequencyStepSizeUser"};
// The tone: the frequency field as typed and its number, waveform, level, balance.
inline constexpr TextKey QovTF1DVal{"QovTF_1_dVal", "1000"};
inline constexpr RealKey QovTF1RVal{"QovTF_1_rVal"};
inline constexpr IntKey QovAppSelectedWaveformIndex{"QovAppSelectedWaveformIndex"};
inline constexpr RealKey AmplitudeSlider{"AmplitudeSlider"};
inline constexpr RealKey QovAppBalanceValue{"QovAppBalanceValue", 0, true};
inline constexpr IntKey QovAppScopeScaleIndex{"QovApp_scopeScaleIndex"};
inline constexpr IntKey LinOrLogFrequencySliderSegmentedControlIndex{"linOrLogFrequencySliderSegmentedControlIndex"};
inline constexpr IntKey FuncGenTabBarSetting{"FuncGenTabBarSetting"};
// The two tones of the dual page, left and right.
inline constexpr TextKey QovTFDF1DVal{"QovTF_DF_1_dVal", "440"};
inline constexpr TextKey QovTFDF2DVal{"QovTF_DF_2_dVal", "1000"};
inline constexpr RealKey AmplitudeDualFGenLeftChannel{"AmplitudeDualFGenLeftChannel"};
inline constexpr RealKey AmplitudeDualFGenRightChannel{"AmplitudeDualFGenRightChannel"};
// Fine tuning: the level and frequency steps.
inline constexpr RealKey JupRemotePlayStepSize{"JupRemotePlayStepSize", 0, true};
inline constexpr RealKey JupRemotePlayFrequencyStepSize{"JupRemotePlayFrequencyStepSize", 0, true};
// The sweep: ends (Hz), time (s), kind, repeat and siren, the stepped sweep's step and duration.
inline constexpr RealKey CalcStartSweepFrequency{"CalcStartSweepFrequency"};
inline constexpr RealKey CalcStopSweepFrequency{"CalcStopSweepFrequency"};
inline constexpr RealKey CalcSweepTimeValue{"CalcSweepTimeValue"};
inline constexpr IntKey FrequencyOrVolumeSweepSegmentedControlIndex{"frequencyOrVolumeSweepSegmentedControlIndex"};
inline constexpr IntKey FixOrVariableSweepSegmentedControlIndex{"fixOrVariableSweepSegmentedControlIndex"};
inline constexpr BoolKey RepeatIsOn{"repeatIsOn"};
inline constexpr BoolKey QovAppSirenSweepEnabled{"QovAppSirenSweepEnabled"};
inline constexpr RealKey ExtendedSweepTextField1{"ExtendedSweepTextField1", 0, true};
inline constexpr RealKey ExtendedSweepTextField2{"ExtendedSweepTextField2", 0, true};
// The settings page's switches.
inline constexpr BoolKey QovAppSplashSwitchState{"QovAppSplashSwitchState"};
inline constexpr BoolKey QovAppFilterSwitch{"QovAppFilterSwitch"};
inline constexpr BoolKey QovAppBackgroundModeEnabled{"QovAppBackgroundModeEnabled"};
inline constexpr BoolKey QovAppMixWithOthersModeEnabled{"QovAppMixWithOthersModeEnabled"};
// Beats per minute.
inline constexpr BoolKey QovAppBPMSwitch{"QovAppBPMSwitch"};
inline constexpr IntKey QovAppBMPIntegerValue{"QovAppBMPIntegerValue"};
// Delayed start and timed stop: the switches and their times.
inline constexpr BoolKey QovAppDelayedPlaybackStartSwitch{"QovAppDelayedPlaybackStartSwitch"};
inline constexpr BoolKey QovAppDelayedPlaybackStopSwitch{"QovAppDelayedPlaybackStopSwitch"};
inline constexpr IntKey DelayedPlayStartHours{"DelayedPlayStartHours"};
inline constexpr IntKey DelayedPlayStartMinutes{"DelayedPlayStartMinutes"};
inline constexpr IntKey DelayedPlayStartSeconds{"DelayedPlayStartSeconds"};
inline constexpr IntKey TimedPlayBackHours{"TimedPlayBackHours"};
inline constexpr IntKey TimedPlayBackMinutes{"TimedPlayBackMinutes"};
inline constexpr IntKey TimedPlayBackSeconds{"TimedPlayBackSeconds"};
// The presets: the last frequency typed and six rows of eight frequency texts.
inline constexpr RealKey QovPresetsLastValue{"QovPresetsLastValue", 0, true};
inline constexpr ListKey CustomPresetsRows[6] = {{"customPresetsTopRow"},  {"customPresetsBottomRow"},
                                                {"customPresetsTopRow2"}, {"customPresetsBottomRow2"},
                                                {"customPresetsTopRow3"}, {"customPresetsBottomRow3"}};

// The generator's page shown (0 tone … 3 settings).
inline constexpr IntKey Calc6Sub4SegmentedControl{"Calc6_Sub4SegmentedControl"};
// The frequency the tone plays (Hz), as the slider, the notes and fine tuning set it.
inline constexpr RealKey CalcFrequencySliderValue{"CalcFrequencySliderValue"};
// The output gain below full scale, 1 until set.
inline constexpr RealKey GeneratorOutputGain{"GeneratorOutputGain", 1, true};
// Which channel's level the volume line names (0 left, else right) and how
// levels are shown (0 in dB).
inline constexpr IntKey QovAppRefMasterVolumeSetting{"QovAppRefMasterVolumeSetting"};
inline constexpr IntKey QovAppMasterVolumeSetting{"QovAppMasterVolumeSetting"};
// Fine tuning's level steps: 0 in percent, 1 in dB.
inline constexpr IntKey JupRemotePlayPercentOrdBConfig{"JupRemotePlayPercentOrdBConfig"};
// The waveform preview: its phase shift and scale (below 0 automatic).
inline constexpr RealKey QovAppScrollViewContentOffset{"QovAppScrollViewContentOffset", 0, true};
inline constexpr RealKey QovAppScopeScaleFactor{"QovAppScopeScaleFactor", 0, true};
// The dual page: each channel's waveform and phase (radians).
inline constexpr IntKey DFSelectedLeftWaveform{"DFSelectedLeftWaveform"};
inline constexpr IntKey DFSelectedRightWaveform{"DFSelectedRightWaveform"};
inline constexpr RealKey LeftPhaseSliderValue{"LeftPhaseSliderValue"};
inline constexpr RealKey RightPhaseSliderValue{"RightPhaseSliderValue"};
inline constexpr IntKey DFSelectedWaveforms[2] = {DFSelectedLeftWaveform, DFSelectedRightWaveform};
inline constexpr RealKey PhaseSliderValues[2] = {LeftPhaseSliderValue, RightPhaseSliderValue};
// Which channels played when a pause came from outside, to start again.
inline constexpr BoolKey PlayPauseButtonWasPlaying[2] = {{"playPauseButtonLWasPlaying"}, {"playPauseButtonRWasPlaying"}};
// The page shown of the presets, on the tone page and in the settings (0..2).
inline constexpr IntKey PresetsViewCurrentPage{"PresetsViewCurrentPage"};
inline constexpr IntKey PresetsViewCurrentPageSettings{"PresetsViewCurrentPageSettings"};
// The sweep's repeat button (0 off, 1 repeat, 2 back and forth) and scale (1 logarithmic).
inline constexpr IntKey QovRepeatButtonStateID{"QovRepeatButtonStateID"};
inline constexpr IntKey LinOrLogFrequencySweepSegmentedControlIndex{"linOrLogFrequencySweepSegmentedControlIndex"};
// The noise: its colour, the filter's cut-off (Hz) and kind.
inline constexpr IntKey SelectedNoise{"SelectedNoise"};
inline constexpr RealKey JupnoiseFilterSliderCurrentValue{"JupnoiseFilterSliderCurrentValue", 0, true};
inline constexpr BoolKey JupnoiseFilterTypeIsLowPass{"JupnoiseFilterTypeIsLowPass"};
// The click track's burst kind, value and wave counts.
inline constexpr IntKey BurstTypeClickTrackGenerator{"BurstTypeClickTrackGenerator"};
inline constexpr IntKey ValueClickTrackGenerator{"ValueClickTrackGenerator"};
inline constexpr IntKey NumberOfWavesClickTrackGenerator1{"NumberOfWavesClickTrackGenerator1"};
inline constexpr IntKey NumberOfWavesClickTrackGenerator2{"NumberOfWavesClickTrackGenerator2"};
// The notes popover: the note picked, the reference tuning and the first-run mark.
inline constexpr IntKey QovAppNotesSelectedNoteID{"QovAppNotesSelectedNoteID"};
inline constexpr IntKey QovAppNotesSegmentedControlSetting{"QovAppNotesSegmentedControlSetting"};
inline constexpr TextKey QovAppNotesFirstTime{"QovAppNotes_FirstTime", ""};
// Saved configurations: the identifiers in display order and the last one given.
inline constexpr ListKey NumberOfSequences{"NumberOfSequences"};
inline constexpr IntKey OverallStoredSequences{"OverallStoredSequences"};

// The generator's history: one encoded entry per slot and page ("3HistoryDataForTab1").
inline constexpr ValueGrid GeneratorHistorySlot{"", "HistoryDataForTab"};

// The saved configurations' record fields, each under the record's
// identifier. Numbers read as stored: a record keeps what its save copied.
namespace Record {
inline constexpr RecordKey<IntKey> Type{{"Type"}};  // the page saved, 0..5
inline constexpr RecordKey<ValueKey> Frequency{{"Frequency"}};  // the field's text or number
inline constexpr RecordKey<IntKey> Waveform{{"Waveform"}};
inline constexpr RecordKey<IntKey> BurstType{{"BurstTypeClickTrackGenerator"}};
inline constexpr RecordKey<IntKey> BurstValue{{"ValueClickTrackGenerator"}};
inline constexpr RecordKey<IntKey> BurstWaves[2] = {{{"NumberOfWavesClickTrackGenerator1"}},
                                                    {{"NumberOfWavesClickTrackGenerator2"}}};
// 0 both, 1 left, 2 right; -1: the balance says.
inline constexpr RecordKey<IntKey> Channel{{"Channel"}};
inline constexpr RecordKey<RealKey> Balance{{"Balance", 0, true, -1e308, 1e308, true}};
inline constexpr RecordKey<BoolKey> BpmState{{"bpmStateKey"}};
inline constexpr RecordKey<IntKey> BpmValue{{"bpmValue"}};
// The dual page's channels, left and right.
inline constexpr RecordKey<ValueKey> DualFrequency[2] = {{{"FrequencyL"}}, {{"FrequencyR"}}};
inline constexpr RecordKey<IntKey> DualWaveform[2] = {{{"WaveformL"}}, {{"WaveformR"}}};
inline constexpr RecordKey<RealKey> DualAmplitude[2] = {{{"AmplitudeL", 0, false, -1e308, 1e308, true}},
                                                        {{"AmplitudeR", 0, false, -1e308, 1e308, true}}};
inline constexpr RecordKey<RealKey> Phase[2] = {{{"PhaseL", 0, false, -1e308, 1e308, true}},
                                                {{"PhaseR", 0, false, -1e308, 1e308, true}}};
inline constexpr RecordKey<BoolKey> PlayState[2] = {{{"PlayStateL"}}, {{"PlayStateR"}}};
// The sweep.
inline constexpr RecordKey<RealKey> SweepStart{{"sweepStartKey", 0, false, -1e308, 1e308, true}};
inline constexpr RecordKey<RealKey> SweepStop{{"sweepStopKey", 0, false, -1e308, 1e308, true}};
inline constexpr RecordKey<RealKey> SweepTime{{"sweepTimeKey", 0, false, -1e308, 1e308, true}};
inline constexpr RecordKey<IntKey> SweepType{{"sweepTypeKey"}};
inline constexpr RecordKey<BoolKey> RepeatState{{"repeatStateKey"}};
inline constexpr RecordKey<IntKey> RepeatButtonState{{"repeatButtonStateIDKey"}};
inline constexpr RecordKey<IntKey> FixOrVariableSweep{{"fixOrVariableSweepTypeKey"}};
inline constexpr RecordKey<RealKey> SweepStepSize{{"sweepStepSizeKey", 0, true, -1e308, 1e308, true}};
inline constexpr RecordKey<RealKey> SweepStepDuration{{"sweepStepDurationKey", 0, true, -1e308, 1e308, true}};
// The noise.
inline constexpr RecordKey<IntKey> NoiseType{{"noiseTypeKey"}};
inline constexpr RecordKey<RealKey> NoiseFilterValue{{"noiseFilterValueKey", 0, true, -1e308, 1e308, true}};
inline constexpr RecordKey<BoolKey> NoiseFilterIsLowPass{{"noiseFilterIsLowPassKey"}};
}  // namespace Record

// What older versions kept under other names, carried over once at start.
inline constexpr LegacyKey LegacySplashSwitch{"SplashSwitch"};                   // "ON"/"OFF"
inline constexpr LegacyKey LegacyTimedPlaybackSwitch{"QovAppTimedPlaybackSwitch"};  // "ON"/"OFF"
inline constexpr LegacyKey LegacyBPMSwitch{"BPMSwitch"};                         // "ON"/"OFF"
inline constexpr LegacyKey LegacyBPMField{"QovTF_3_dVal"};                       // the tempo as typed
inline constexpr LegacyKey LegacyExponentialSlider{"ExponentialSlider"};
inline constexpr LegacyKey LegacyFrequencySweepControl{"FrequencySweepSegmentedControl"};
inline constexpr LegacyKey LegacySelectedWaveform{"CalcSelectedWaveform"};  // 1-based

// The colour-code makers' rings, read by the pickers.
inline constexpr CodeRings Resistor4Rings{{"4BandResistorCodeRing", ""}, 3, 4};
inline constexpr CodeRings Resistor5Rings{{"5BandResistorCodeRing", ""}, 4, 5};
inline constexpr CodeRings Capacitor4Rings{{"4BandCapacitorCodeRing", ""}, 3, 4};
inline constexpr CodeRings Capacitor5Rings{{"5BandCapacitorCodeRing", ""}, 3, 5};
inline constexpr CodeRings Inductor4Rings{{"4BandInductorCodeRing", ""}, 3, 4};
}  // namespace Key

namespace schema {
// A key of a screen's own under the screen's storage prefix: `key.name` is
// what follows the prefix ("Picker" of "C13S1Picker"), declared once with its
// type, default and repair; a ScreenSettings reads and writes it.
template <class K>
struct ScreenKey {
    K key;
};
using ScreenBool = ScreenKey<BoolKey>;
using ScreenInt = ScreenKey<IntKey>;
using ScreenReal = ScreenKey<RealKey>;
using ScreenText = ScreenKey<TextKey>;

// A key whose name is made at run time (an input of one gate, a wheel's row
// in one mode): the declaration's type, default and repair under `name`.
template <class K>
struct NamedKey {
    std::string name;
    K declared;
    K key() const {
        K k = declared;
        k.name = name;
        return k;
    }
};

// The template's keys of a field by what they hold: texts as shown or chosen,
// numbers (values in the base unit, factors, the slider's ends) and the
// slider's step. They read as stored, with no repair: a field keeps what it
// was given, even a value it cannot use.
struct FieldText {
    TF name;
};
struct FieldNumber {
    TF name;
};
struct SliderNumber {
    SL name;
};
struct SliderStep {};
}  // namespace schema

namespace FieldKey {
inline constexpr schema::FieldText dVal{TF::dVal}, dUnit{TF::dUnit}, rUnit{TF::rUnit}, EVal1{TF::EVal1},
    EVal2{TF::EVal2}, TVal{TF::TVal};
inline constexpr schema::FieldNumber rVal{TF::rVal}, TrVal{TF::TrVal}, rF{TF::rF};
}  // namespace FieldKey
// The template's own keys of a screen: the unit chosen for result t
// ("US_" + t) and the result whose unit list is open.
namespace TemplateKey {
inline constexpr schema::ScreenKey<schema::IntFamily> US{{"US_", ""}};
inline constexpr schema::ScreenInt USMB{{"USMB"}};
}  // namespace TemplateKey
namespace SliderKey {
inline constexpr schema::SliderNumber MinVal{SL::MinVal}, MaxVal{SL::MaxVal}, dF{SL::dF}, rF{SL::rF};
inline constexpr schema::SliderStep SndVal{};
}  // namespace SliderKey

namespace schema {
std::string fieldKey(std::string_view prefix, TF name, int k);
std::string fieldKey(std::string_view prefix, SL name, int k);
// The same for a group ("TF", "SL") and name given as text.
std::string fieldKey(std::string_view prefix, std::string_view group, int k, std::string_view name);

// The fixed keys above, for the checks that every stored key is known.
std::span<const std::string_view> appKeyNames();
// Every field a saved record can hold (the names after the identifier).
std::span<const std::string_view> recordFieldNames();
// An app-level key: one above, or one of a family.
bool isAppKey(std::string_view name);
}  // namespace schema

class Settings {
public:
    explicit Settings(SettingsStore& store);

    bool get(const schema::BoolKey& k) const;
    int64_t get(const schema::IntKey& k) const;
    double get(const schema::RealKey& k) const;
    std::string get(const schema::TextKey& k) const;
    int64_t get(const schema::IntFamily& k, int n) const;
    double get(const schema::RealFamily& k, int n) const;
    std::optional<Array> get(const schema::ListKey& k) const;
    std::optional<Array> get(const schema::ListFamily& k, int n) const;
    std::string get(const schema::TextFamily& k, int n) const;
    int64_t get(const schema::IntGrid& k, int a, int b) const;
    std::string get(const schema::TextByName& k, std::string_view word) const;
    Value get(const schema::ValueKey& k) const;
    Value get(const schema::ValueGrid& k, int a, int b) const;
    // storedValue's reading, out of line: a header of this size does not need Value's definition.
    Value storedValueNamed(std::string_view name) const;

    // Each returns false when the write could not be made durable.
    bool set(const schema::BoolKey& k, bool v);
    bool set(const schema::BoolKey& k, const char*) = delete;
    bool set(const schema::IntKey& k, int64_t v);
    bool set(const schema::RealKey& k, double v);
    bool set(const schema::TextKey& k, std::string_view v);
    bool set(const schema::IntFamily& k, int n, int64_t v);
    bool set(const schema::RealFamily& k, int n, double v);
    bool set(const schema::ListKey& k, Array v);
    bool set(const schema::ListFamily& k, int n, Array v);
    bool set(const schema::TextFamily& k, int n, std::string_view v);
    bool set(const schema::IntGrid& k, int a, int b, int64_t v);
    bool set(const schema::ValueKey& k, const Value& v);
    bool set(const schema::ValueGrid& k, int a, int b, const Value& v);
    bool remove(const schema::ValueGrid& k, int a, int b) { return erase(k.name(a, b)); }

    // A legacy key's value, removed from the store: it is read only once.
    Value take(const schema::LegacyKey& k);
    // What a key holds as it was written, for carrying over a value an older
    // version kept in another type ("ON" for a switch).
    template <class K>
    auto storedValue(const K& k) const {
        return storedValueNamed(k.name);
    }

    // A saved record's field.
    template <class K>
    auto get(const schema::RecordKey<K>& k, int64_t id) const {
        const std::string name = k.name(id);
        return get(named(k.key, name));
    }
    template <class K, class V>
    bool set(const schema::RecordKey<K>& k, int64_t id, const V& v) {
        const std::string name = k.name(id);
        return set(named(k.key, name), v);
    }
    template <class K>
    bool has(const schema::RecordKey<K>& k, int64_t id) const {
        return stored(k.name(id));
    }
    template <class K>
    bool remove(const schema::RecordKey<K>& k, int64_t id) {
        return erase(k.name(id));
    }

    template <class K>
    auto get(const schema::NamedKey<K>& k) const {
        return get(k.key());
    }
    template <class K, class V>
    bool set(const schema::NamedKey<K>& k, const V& v) {
        return set(k.key(), v);
    }

    // Stored, not merely defaulted.
    template <class K>
    bool has(const K& k) const {
        return stored(k.name);
    }
    bool has(const schema::IntFamily& k, int n) const { return stored(k.name(n)); }
    bool has(const schema::RealFamily& k, int n) const { return stored(k.name(n)); }
    bool has(const schema::TextFamily& k, int n) const { return stored(k.name(n)); }
    template <class K>
    bool remove(const K& k) {
        return erase(k.name);
    }
    bool remove(const schema::IntFamily& k, int n) { return erase(k.name(n)); }

private:
    template <class K>
    static K named(K k, const std::string& name) {
        k.name = name;
        return k;
    }
    bool stored(std::string_view name) const;
    bool erase(std::string_view name);
    SettingsStore& store_;
};

// The process-wide store's settings.
Settings settings();

// The letter "VoltageCharacterType" chooses for a voltage, "V" or "U", and a
// voltage's symbol with its index lowered: voltageSymbol("IN") is "U<sub>IN</sub>".
std::string voltageLetter();
std::string voltageSymbol(std::string_view index);

// One screen's keys in the process-wide store: its own under its storage
// prefix and the template's of its fields.
class ScreenSettings {
public:
    explicit ScreenSettings(std::string prefix);

    template <class K>
    auto get(const schema::ScreenKey<K>& k) const {
        const std::string name = full(k.key.name);
        return settings_.get(named(k.key, name));
    }
    template <class K, class V>
    bool set(const schema::ScreenKey<K>& k, const V& v) {
        const std::string name = full(k.key.name);
        return settings_.set(named(k.key, name), v);
    }
    template <class K>
    bool has(const schema::ScreenKey<K>& k) const {
        return stored(full(k.key.name));
    }
    template <class K>
    bool remove(const schema::ScreenKey<K>& k) {
        return erase(full(k.key.name));
    }

    // A numbered key of the screen's: prefix + family prefix + n + suffix.
    int64_t get(const schema::ScreenKey<schema::IntFamily>& k, int n) const;
    bool set(const schema::ScreenKey<schema::IntFamily>& k, int n, int64_t v);
    bool has(const schema::ScreenKey<schema::IntFamily>& k, int n) const;

    // Field k's keys (1-based, as the template numbers them).
    std::string get(schema::FieldText f, int k) const;
    double get(schema::FieldNumber f, int k) const;
    double get(schema::SliderNumber f, int k) const;
    int64_t get(schema::SliderStep, int k) const;
    bool set(schema::FieldText f, int k, std::string_view v);
    bool set(schema::FieldNumber f, int k, double v);
    bool set(schema::SliderNumber f, int k, double v);
    bool set(schema::SliderStep, int k, int64_t v);
    bool has(schema::FieldText f, int k) const;
    bool has(schema::FieldNumber f, int k) const;
    bool has(schema::SliderNumber f, int k) const;
    bool has(schema::SliderStep, int k) const;
    bool remove(schema::FieldText f, int k);

    const std::string& prefix() const { return prefix_; }

private:
    std::string full(std::string_view suffix) const { return prefix_ + std::string(suffix); }
    template <class K>
    static K named(K k, const std::string& name) {
        k.name = name;
        return k;
    }
    bool stored(const std::string& name) const;
    bool erase(const std::string& name);
    std::string prefix_;
    Settings settings_;
};

}  // namespace ohm
