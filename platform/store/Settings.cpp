#include "platform/store/Settings.h"

#include <charconv>

#include <algorithm>
#include <cmath>

#include "platform/store/SettingsStore.h"

const char* keyName(TF key) {
    static const char* const names[] = {"dVal", "dUnit", "rVal", "rUnit", "EVal1", "EVal2", "TVal", "TrVal", "rF"};
    return names[int(key)];
}
const char* keyName(SL key) {
    static const char* const names[] = {"MinVal", "MaxVal", "SndVal", "dF", "rF"};
    return names[int(key)];
}

namespace ohm {
namespace schema {

std::string fieldKey(std::string_view prefix, std::string_view group, int k, std::string_view name) {
    char digits[12];
    const std::string_view number(digits, size_t(std::to_chars(digits, digits + sizeof digits, k).ptr - digits));
    // Exactly as long as the key: most keys are short enough to need no allocation.
    std::string key;
    key.reserve(prefix.size() + group.size() + number.size() + name.size() + 2);
    key.append(prefix).append(group).append(1, '_').append(number).append(1, '_').append(name);
    return key;
}
std::string fieldKey(std::string_view prefix, TF name, int k) { return fieldKey(prefix, "TF", k, keyName(name)); }
std::string fieldKey(std::string_view prefix, SL name, int k) { return fieldKey(prefix, "SL", k, keyName(name)); }

std::string IntFamily::name(int n) const { return std::string(prefix) + std::to_string(n) + std::string(suffix); }
std::string RealFamily::name(int n) const { return IntFamily{prefix, suffix}.name(n); }
std::string ListFamily::name(int n) const { return IntFamily{prefix, suffix}.name(n); }
std::string TextFamily::name(int n) const { return IntFamily{prefix, suffix}.name(n); }
std::string IntGrid::name(int a, int b) const {
    return std::string(prefix) + std::to_string(a) + std::string(middle) + std::to_string(b);
}
std::string TextByName::name(std::string_view word) const { return std::string(prefix) + std::string(word); }
std::string ValueGrid::name(int a, int b) const { return IntGrid{prefix, middle}.name(a, b); }

namespace {
constexpr std::string_view kNames[] = {
    Key::UserConfiguredLanguage.name,
    Key::UseDarkMode.name,
    Key::UseDarkModeAuto.name,
    Key::ResistorSymbolType.name,
    Key::VoltageCharacterType.name,
    Key::PreferredESeries.name,
    Key::PreferredESeriesRange.name,
    Key::PreferredResistorTolerance.name,
    Key::PreferredResistorToleranceDouble.name,
    Key::DecimalPointsGlobal.name,
    Key::SelectedCalculator.name,
    Key::KeyBoardType.name,
    Key::KeyBoardCallViaButton.name,
    Key::RefToolsWebLink.name,
    Key::RefToolsComponentName.name,
    Key::DatasheetSiteAddress.name,
    Key::ExportedDocumentName.name,
    Key::FormulaSearchString.name,
    Key::ReturnFromDropbox.name,
    Key::NotesBrushSliderValue.name,
    Key::OhmquillPadInfoViewContentOffset.name,
    Key::FirstTimeAppearanceCheckEnd2019.name,
    Key::FirstTimeAppearanceCheckMid2021.name,
    Key::SliderInitialCheck.name,
    Key::ShowIntroductionAtStartup.name,
    Key::WindowGeometry.name,
    Key::SelectedFavTools.name,
    Key::InitFavoriteStates.name,
    Key::PDFTableData.name,
    Key::Calc4Sub3DiodeSwitch.name,
    Key::Calc4Sub4Toggle.name,
    Key::Calc4Sub8Coin.name,
    Key::Calc37Sub05Buttons[0].name,
    Key::Calc37Sub05Buttons[1].name,
    Key::Calc37Sub06Buttons[0].name,
    Key::Calc37Sub06Buttons[1].name,
    Key::Calc37Sub06Buttons[2].name,
    Key::Calc37Sub07LampState.name,
    Key::Calc37Sub08Button.name,
    Key::Calc34Standard.name,
    Key::MOSFETCalculationMethod.name,
    Key::Calc6Sub6SegControl.name,
    Key::Calc6Sub6SegControlWaveform.name,
    Key::Calc6Sub6VpSwitch.name,
    Key::Calc6Sub6VppSwitch.name,
    Key::Calc6Sub11SegControlWaveform.name,
    Key::Calc6Sub4PreviousCalc.name,
    Key::Calc33Component.name,
    Key::Calc34Component.name,
    Key::C11FirstTime.name,
    Key::C11FirstTime2024.name,
    Key::C11Switch.name,
    Key::C11SegmentedControl.name,
    Key::C11XSndVal.name,
    Key::C11YSndVal.name,
    Key::C11FFTLabelSize.name,
    Key::DoThisInitOnlyOneTime.name,
    Key::TransitionToNewDefaultsMid2024.name,
    Key::QovAppScopeScaleIndexIsSet.name,
    Key::QovNewFineTuneScreenFirstTimeInitDone2024.name,
    Key::AmplitudeDualFGenIsSet.name,
    Key::QovAppEnd2018NewSettings.name,
    Key::QovAppEnd2022NewSettings.name,
    Key::QovAppFirstTimeInit.name,
    Key::MinFrequencyUser.name,
    Key::MaxFrequencyUser.name,
    Key::MaxSweepTimeUser.name,
    Key::FrequencyStepSizeUser.name,
    Key::QovTF1DVal.name,
    Key::QovTF1RVal.name,
    Key::QovAppSelectedWaveformIndex.name,
    Key::AmplitudeSlider.name,
    Key::QovAppBalanceValue.name,
    Key::QovAppScopeScaleIndex.name,
    Key::LinOrLogFrequencySliderSegmentedControlIndex.name,
    Key::FuncGenTabBarSetting.name,
    Key::QovTFDF1DVal.name,
    Key::QovTFDF2DVal.name,
    Key::AmplitudeDualFGenLeftChannel.name,
    Key::AmplitudeDualFGenRightChannel.name,
    Key::JupRemotePlayStepSize.name,
    Key::JupRemotePlayFrequencyStepSize.name,
    Key::CalcStartSweepFrequency.name,
    Key::CalcStopSweepFrequency.name,
    Key::CalcSweepTimeValue.name,
    Key::FrequencyOrVolumeSweepSegmentedControlIndex.name,
    Key::FixOrVariableSweepSegmentedControlIndex.name,
    Key::RepeatIsOn.name,
    Key::QovAppSirenSweepEnabled.name,
    Key::ExtendedSweepTextField1.name,
    Key::ExtendedSweepTextField2.name,
    Key::QovAppSplashSwitchState.name,
    Key::QovAppFilterSwitch.name,
    Key::QovAppBackgroundModeEnabled.name,
    Key::QovAppMixWithOthersModeEnabled.name,
    Key::QovAppBPMSwitch.name,
    Key::QovAppBMPIntegerValue.name,
    Key::QovAppDelayedPlaybackStartSwitch.name,
    Key::QovAppDelayedPlaybackStopSwitch.name,
    Key::DelayedPlayStartHours.name,
    Key::DelayedPlayStartMinutes.name,
    Key::DelayedPlayStartSeconds.name,
    Key::TimedPlayBackHours.name,
    Key::TimedPlayBackMinutes.name,
    Key::TimedPlayBackSeconds.name,
    Key::QovPresetsLastValue.name,
    Key::CustomPresetsRows[0].name,
    Key::CustomPresetsRows[1].name,
    Key::CustomPresetsRows[2].name,
    Key::CustomPresetsRows[3].name,
    Key::CustomPresetsRows[4].name,
    Key::CustomPresetsRows[5].name,
    Key::Calc6Sub4SegmentedControl.name,
    Key::CalcFrequencySliderValue.name,
    Key::GeneratorOutputGain.name,
    Key::QovAppRefMasterVolumeSetting.name,
    Key::QovAppMasterVolumeSetting.name,
    Key::JupRemotePlayPercentOrdBConfig.name,
    Key::QovAppScrollViewContentOffset.name,
    Key::QovAppScopeScaleFactor.name,
    Key::DFSelectedLeftWaveform.name,
    Key::DFSelectedRightWaveform.name,
    Key::LeftPhaseSliderValue.name,
    Key::RightPhaseSliderValue.name,
    Key::QovRepeatButtonStateID.name,
    Key::LinOrLogFrequencySweepSegmentedControlIndex.name,
    Key::SelectedNoise.name,
    Key::JupnoiseFilterSliderCurrentValue.name,
    Key::JupnoiseFilterTypeIsLowPass.name,
    Key::BurstTypeClickTrackGenerator.name,
    Key::ValueClickTrackGenerator.name,
    Key::NumberOfWavesClickTrackGenerator1.name,
    Key::NumberOfWavesClickTrackGenerator2.name,
    Key::QovAppNotesSelectedNoteID.name,
    Key::QovAppNotesSegmentedControlSetting.name,
    Key::QovAppNotesFirstTime.name,
    Key::NumberOfSequences.name,
    Key::OverallStoredSequences.name,
    Key::PlayPauseButtonWasPlaying[0].name,
    Key::PlayPauseButtonWasPlaying[1].name,
    Key::PresetsViewCurrentPage.name,
    Key::PresetsViewCurrentPageSettings.name,
};

namespace R = Key::Record;
constexpr std::string_view kRecordFields[] = {
    R::Type.key.name,           R::Frequency.key.name,        R::Waveform.key.name,
    R::BurstType.key.name,      R::BurstValue.key.name,       R::BurstWaves[0].key.name,
    R::BurstWaves[1].key.name,  R::Channel.key.name,          R::Balance.key.name,
    R::BpmState.key.name,       R::BpmValue.key.name,         R::DualFrequency[0].key.name,
    R::DualFrequency[1].key.name, R::DualWaveform[0].key.name, R::DualWaveform[1].key.name,
    R::DualAmplitude[0].key.name, R::DualAmplitude[1].key.name, R::Phase[0].key.name,
    R::Phase[1].key.name,       R::PlayState[0].key.name,     R::PlayState[1].key.name,
    R::SweepStart.key.name,     R::SweepStop.key.name,        R::SweepTime.key.name,
    R::SweepType.key.name,      R::RepeatState.key.name,      R::RepeatButtonState.key.name,
    R::FixOrVariableSweep.key.name, R::SweepStepSize.key.name, R::SweepStepDuration.key.name,
    R::NoiseType.key.name,      R::NoiseFilterValue.key.name, R::NoiseFilterIsLowPass.key.name,
};

constexpr std::string_view kLegacy[] = {
    Key::LegacySplashSwitch.name,      Key::LegacyTimedPlaybackSwitch.name,   Key::LegacyBPMSwitch.name,
    Key::LegacyBPMField.name,          Key::LegacyExponentialSlider.name,     Key::LegacyFrequencySweepControl.name,
    Key::LegacySelectedWaveform.name,
};

constexpr const CodeRings* kRings[] = {&Key::Resistor4Rings, &Key::Resistor5Rings, &Key::Capacitor4Rings,
                                        &Key::Capacitor5Rings, &Key::Inductor4Rings};

// The number of a family's key, when the name is one.
std::optional<int> numberIn(const IntFamily& f, std::string_view name) {
    if (name.size() <= f.prefix.size() + f.suffix.size() || !name.starts_with(f.prefix) || !name.ends_with(f.suffix))
        return std::nullopt;
    const std::string_view digits = name.substr(f.prefix.size(), name.size() - f.prefix.size() - f.suffix.size());
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(digits));
}
bool inFamily(const IntFamily& f, std::string_view name) { return numberIn(f, name).has_value(); }
bool inGrid(const IntGrid& g, std::string_view name) {
    const size_t mid = name.find(g.middle, g.prefix.size());
    if (!name.starts_with(g.prefix) || mid == std::string_view::npos) return false;
    return inFamily({g.prefix, ""}, name.substr(0, mid)) && inFamily({"", ""}, name.substr(mid + g.middle.size()));
}
bool isRing(std::string_view name) {
    return std::any_of(std::begin(kRings), std::end(kRings), [&](const CodeRings* r) {
        const auto n = numberIn(r->band, name);
        return n && *n >= 1 && *n <= r->count;
    });
}
}  // namespace

std::span<const std::string_view> appKeyNames() { return kNames; }
std::span<const std::string_view> recordFieldNames() { return kRecordFields; }

bool isAppKey(std::string_view name) {
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames) || inFamily(Key::PreviousTool, name) ||
           inFamily(Key::Calc9PreviousCalcSub, name) || isRing(name) ||
           inFamily({Key::FavoriteTools.prefix, Key::FavoriteTools.suffix}, name) ||
           inFamily({Key::ComponentSearchString.prefix, Key::ComponentSearchString.suffix}, name) ||
           inGrid(Key::ListColumn, name) || inGrid(Key::Calc34InputState, name) ||
           (name.starts_with(Key::MakerSite.prefix) && name.size() > Key::MakerSite.prefix.size()) ||
           inGrid({Key::GeneratorHistorySlot.prefix, Key::GeneratorHistorySlot.middle}, name) ||
           std::any_of(std::begin(kRecordFields), std::end(kRecordFields),
                       [&](std::string_view f) { return inFamily({"", f}, name); }) ||
           std::find(std::begin(kLegacy), std::end(kLegacy), name) != std::end(kLegacy);
}

}  // namespace schema

namespace {
int64_t repaired(const schema::IntKey& k, const Value& v) {
    if (v.isAbsent()) return k.fallback;
    const int64_t n = v.toInteger();
    if (n >= k.min && n <= k.max) return n;
    return k.clamp ? std::clamp(n, k.min, k.max) : k.fallback;
}
}  // namespace

Settings::Settings(SettingsStore& store) : store_(store) {}

bool Settings::get(const schema::BoolKey& k) const {
    const Value v = store_.objectForKey(k.name);
    return v.isAbsent() ? k.fallback : v.toBool();
}

int64_t Settings::get(const schema::IntKey& k) const { return repaired(k, store_.objectForKey(k.name)); }

double Settings::get(const schema::RealKey& k) const {
    const Value v = store_.objectForKey(k.name);
    if (v.isAbsent()) return k.fallback;
    const double d = v.toDouble();
    if (k.asStored) return d;
    return std::isfinite(d) ? std::clamp(d, k.min, k.max) : k.fallback;
}

std::string Settings::get(const schema::TextKey& k) const {
    const Value v = store_.objectForKey(k.name);
    if (v.isAbsent()) return std::string(k.fallback);
    std::string t = v.toText().value_or(std::string(k.fallback));
    if (!k.allowed.empty() && std::find(k.allowed.begin(), k.allowed.end(), t) == k.allowed.end())
        return std::string(k.fallback);
    return t;
}

int64_t Settings::get(const schema::IntFamily& k, int n) const {
    const Value v = store_.objectForKey(k.name(n));
    return v.isAbsent() ? k.fallback : v.toInteger();
}

double Settings::get(const schema::RealFamily& k, int n) const {
    const Value v = store_.objectForKey(k.name(n));
    return v.isAbsent() ? k.fallback : v.toDouble();
}

std::optional<Array> Settings::get(const schema::ListKey& k) const {
    const Value v = store_.objectForKey(k.name);
    if (const Array* a = v.array()) return *a;
    return std::nullopt;
}

std::optional<Array> Settings::get(const schema::ListFamily& k, int n) const {
    const Value v = store_.objectForKey(k.name(n));
    if (const Array* a = v.array()) return *a;
    return std::nullopt;
}

std::string Settings::get(const schema::TextFamily& k, int n) const {
    return store_.objectForKey(k.name(n)).toText().value_or(std::string(k.fallback));
}

int64_t Settings::get(const schema::IntGrid& k, int a, int b) const {
    const Value v = store_.objectForKey(k.name(a, b));
    return v.isAbsent() ? k.fallback : v.toInteger();
}

std::string Settings::get(const schema::TextByName& k, std::string_view word) const {
    return store_.objectForKey(k.name(word)).toText().value_or(std::string(k.fallback));
}

Value Settings::get(const schema::ValueKey& k) const { return store_.objectForKey(k.name); }
Value Settings::get(const schema::ValueGrid& k, int a, int b) const { return store_.objectForKey(k.name(a, b)); }
Value Settings::storedValueNamed(std::string_view name) const { return store_.objectForKey(name); }

bool Settings::set(const schema::BoolKey& k, bool v) { return store_.setBool(v, k.name); }
bool Settings::set(const schema::IntKey& k, int64_t v) { return store_.setInteger(v, k.name); }
bool Settings::set(const schema::RealKey& k, double v) {
    return k.single ? store_.setFloat(float(v), k.name) : store_.setDouble(v, k.name);
}
bool Settings::set(const schema::TextKey& k, std::string_view v) { return store_.setString(v, k.name); }
bool Settings::set(const schema::IntFamily& k, int n, int64_t v) { return store_.setInteger(v, k.name(n)); }
bool Settings::set(const schema::RealFamily& k, int n, double v) { return store_.setDouble(v, k.name(n)); }
bool Settings::set(const schema::ListKey& k, Array v) { return store_.setObject(Value(std::move(v)), k.name); }
bool Settings::set(const schema::ListFamily& k, int n, Array v) {
    return store_.setObject(Value(std::move(v)), k.name(n));
}
bool Settings::set(const schema::TextFamily& k, int n, std::string_view v) { return store_.setString(v, k.name(n)); }
bool Settings::set(const schema::IntGrid& k, int a, int b, int64_t v) { return store_.setInteger(v, k.name(a, b)); }
bool Settings::set(const schema::ValueKey& k, const Value& v) { return store_.setObject(v, k.name); }
bool Settings::set(const schema::ValueGrid& k, int a, int b, const Value& v) { return store_.setObject(v, k.name(a, b)); }

Value Settings::take(const schema::LegacyKey& k) {
    Value v = store_.objectForKey(k.name);
    if (store_.hasObject(k.name)) store_.removeObjectForKey(k.name);
    return v;
}

bool Settings::stored(std::string_view name) const { return store_.hasObject(name); }
bool Settings::erase(std::string_view name) { return store_.removeObjectForKey(name); }

Settings settings() { return Settings(SettingsStore::standard()); }

std::string voltageLetter() { return settings().get(Key::VoltageCharacterType) == "V" ? "V" : "U"; }

std::string voltageSymbol(std::string_view index) {
    return voltageLetter() + "<sub>" + std::string(index) + "</sub>";
}

ScreenSettings::ScreenSettings(std::string prefix) : prefix_(std::move(prefix)), settings_(settings()) {}

bool ScreenSettings::stored(const std::string& name) const { return SettingsStore::standard().hasObject(name); }
bool ScreenSettings::erase(const std::string& name) { return SettingsStore::standard().removeObjectForKey(name); }

int64_t ScreenSettings::get(const schema::ScreenKey<schema::IntFamily>& k, int n) const {
    const Value v = SettingsStore::standard().objectForKey(prefix_ + k.key.name(n));
    return v.isAbsent() ? k.key.fallback : v.toInteger();
}
bool ScreenSettings::set(const schema::ScreenKey<schema::IntFamily>& k, int n, int64_t v) {
    return SettingsStore::standard().setInteger(v, prefix_ + k.key.name(n));
}
bool ScreenSettings::has(const schema::ScreenKey<schema::IntFamily>& k, int n) const {
    return stored(prefix_ + k.key.name(n));
}

std::string ScreenSettings::get(schema::FieldText f, int k) const {
    return SettingsStore::standard().stringForKey(schema::fieldKey(prefix_, f.name, k)).value_or(std::string());
}
double ScreenSettings::get(schema::FieldNumber f, int k) const {
    return SettingsStore::standard().doubleForKey(schema::fieldKey(prefix_, f.name, k));
}
double ScreenSettings::get(schema::SliderNumber f, int k) const {
    return SettingsStore::standard().doubleForKey(schema::fieldKey(prefix_, f.name, k));
}
int64_t ScreenSettings::get(schema::SliderStep, int k) const {
    return SettingsStore::standard().integerForKey(schema::fieldKey(prefix_, SL::SndVal, k));
}
bool ScreenSettings::set(schema::FieldText f, int k, std::string_view v) {
    return SettingsStore::standard().setString(v, schema::fieldKey(prefix_, f.name, k));
}
bool ScreenSettings::set(schema::FieldNumber f, int k, double v) {
    return SettingsStore::standard().setDouble(v, schema::fieldKey(prefix_, f.name, k));
}
bool ScreenSettings::set(schema::SliderNumber f, int k, double v) {
    return SettingsStore::standard().setDouble(v, schema::fieldKey(prefix_, f.name, k));
}
bool ScreenSettings::set(schema::SliderStep, int k, int64_t v) {
    return SettingsStore::standard().setInteger(v, schema::fieldKey(prefix_, SL::SndVal, k));
}
bool ScreenSettings::has(schema::FieldText f, int k) const { return stored(schema::fieldKey(prefix_, f.name, k)); }
bool ScreenSettings::has(schema::FieldNumber f, int k) const { return stored(schema::fieldKey(prefix_, f.name, k)); }
bool ScreenSettings::has(schema::SliderNumber f, int k) const { return stored(schema::fieldKey(prefix_, f.name, k)); }
bool ScreenSettings::has(schema::SliderStep, int k) const { return stored(schema::fieldKey(prefix_, SL::SndVal, k)); }
bool ScreenSettings::remove(schema::FieldText f, int k) { return erase(schema::fieldKey(prefix_, f.name, k)); }

}  // namespace ohm
