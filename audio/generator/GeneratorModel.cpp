#include "audio/generator/GeneratorModel.h"

#include <algorithm>
#include <cmath>

#include "audio/generator/GeneratorStrings.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace {
QString whole(double x) {
    if (std::isinf(x)) return x < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    return QString::fromStdString(ohm::NumberText::format(x, {1, 0, 0}));
}
}  // namespace

namespace Generator {

GeneratorState sharedState;

UsableLimits usableLimits(double minF, double maxF, double maxSweep, double step) {
    UsableLimits u{};
    u.minFrequency = std::isfinite(minF) ? std::clamp(minF, absoluteMinFrequency, absoluteMaxFrequency) : absoluteMinFrequency;
    u.maxFrequency = std::isfinite(maxF) ? std::clamp(maxF, absoluteMinFrequency, absoluteMaxFrequency) : absoluteMaxFrequency;
    if (u.minFrequency >= u.maxFrequency) {
        // Both ends are needed apart for a slider; keep the full range.
        u.minFrequency = absoluteMinFrequency;
        u.maxFrequency = absoluteMaxFrequency;
    }
    u.maxSweepTime = std::isfinite(maxSweep) && maxSweep > 0 ? std::clamp(maxSweep, 0.1, 600.0) : 10.0;
    u.stepSize = std::isfinite(step) && step >= 0.01 && step <= 100 ? step : defaultFrequencyStepSize;
    return u;
}

const ohm::schema::RealKey& limitKey(int type) {
    return type == 0 ? ohm::Key::MinFrequencyUser : type == 1 ? ohm::Key::MaxFrequencyUser : ohm::Key::MaxSweepTimeUser;
}

UsableLimits GeneratorState::limits() const { return usableLimits(minFrequency, maxFrequency, maxSweepTime, frequencyStepSize); }

void GeneratorState::loadLimits() {
    const auto s = ohm::settings();
    frequencyStepSize = s.get(ohm::Key::FrequencyStepSizeUser);
    minFrequency = s.get(ohm::Key::MinFrequencyUser);
    maxFrequency = s.get(ohm::Key::MaxFrequencyUser);
    maxSweepTime = s.get(ohm::Key::MaxSweepTimeUser);
}

}  // namespace Generator

namespace QovInit {

bool initializeAtStart() {
    ohm::BatchWrite batch;
    auto keys = ohm::settings();
    if (!keys.get(ohm::Key::DoThisInitOnlyOneTime)) {
        keys.set(ohm::Key::DoThisInitOnlyOneTime, true);
        const double mn = keys.get(ohm::Key::MinFrequencyUser), mx = keys.get(ohm::Key::MaxFrequencyUser);
        if (!(mn >= 1.0 && mn <= 21000)) keys.set(ohm::Key::MinFrequencyUser, 1.0);
        if (!(mx >= 1.0 && mx <= 21000)) keys.set(ohm::Key::MaxFrequencyUser, 21000.0);
        const double t = keys.get(ohm::Key::MaxSweepTimeUser);
        if (!(t >= 0.1 && t <= 600)) keys.set(ohm::Key::MaxSweepTimeUser, 10.0);
        const double st = keys.get(ohm::Key::FrequencyStepSizeUser);
        if (!(st >= 0.01 && st <= 100)) keys.set(ohm::Key::FrequencyStepSizeUser, Generator::defaultFrequencyStepSize);
        if (!(keys.get(ohm::Key::CalcStartSweepFrequency) >= 1)) keys.set(ohm::Key::CalcStartSweepFrequency, 440.0);
        if (!(keys.get(ohm::Key::CalcStopSweepFrequency) >= 1)) keys.set(ohm::Key::CalcStopSweepFrequency, 1000.0);
    }
    if (ohm::AppState::macMode() && keys.get(ohm::Key::AmplitudeSlider) > 1.0)
        keys.set(ohm::Key::AmplitudeSlider, keys.get(ohm::Key::AmplitudeSlider) - 1.0);
    if (!keys.get(ohm::Key::TransitionToNewDefaultsMid2024)) {
        keys.set(ohm::Key::TransitionToNewDefaultsMid2024, true);
        if (!keys.has(ohm::Key::QovTF1DVal) || keys.storedValue(ohm::Key::QovTF1DVal).toDouble() < 1) {
            keys.set(ohm::Key::QovTF1DVal, "1000");
            keys.set(ohm::Key::QovTF1RVal, 1000.0);
        }
        keys.set(ohm::Key::CalcSweepTimeValue, 10.0);
        // Older installations kept switch states as "ON"/"OFF" texts.
        auto equalsOn = [](const ohm::Value& v, bool absent) {
            const auto t = v.toText();
            return t ? *t == "ON" : absent;
        };
        auto differsFromOff = [](const ohm::Value& v, bool absent) {
            const auto t = v.toText();
            return t ? *t != "OFF" : absent;
        };
        // A key that already holds a bool (never an "ON"/"OFF" text) keeps its value.
        auto ownSwitch = [&](const ohm::schema::BoolKey& key, bool absent, bool onRule) {
            const ohm::Value v = keys.storedValue(key);
            if (v.type() == ohm::Value::Type::Bool) return v.toBool();
            return onRule ? equalsOn(v, absent) : differsFromOff(v, absent);
        };
        const bool splash = equalsOn(keys.take(ohm::Key::LegacySplashSwitch), true);
        const bool timedStop = differsFromOff(keys.take(ohm::Key::LegacyTimedPlaybackSwitch), false);
        const bool delayedStart = ownSwitch(ohm::Key::QovAppDelayedPlaybackStartSwitch, false, false);
        const bool background = ownSwitch(ohm::Key::QovAppBackgroundModeEnabled, true, true);
        const bool bpm = differsFromOff(keys.take(ohm::Key::LegacyBPMSwitch), false);
        const bool mix = ownSwitch(ohm::Key::QovAppMixWithOthersModeEnabled, true, true);
        const bool filter = ownSwitch(ohm::Key::QovAppFilterSwitch, true, true);
        keys.set(ohm::Key::QovAppSplashSwitchState, splash);
        keys.set(ohm::Key::QovAppDelayedPlaybackStopSwitch, timedStop);
        keys.set(ohm::Key::QovAppDelayedPlaybackStartSwitch, delayedStart);
        keys.set(ohm::Key::QovAppBackgroundModeEnabled, background);
        keys.set(ohm::Key::QovAppBPMSwitch, bpm);
        keys.set(ohm::Key::QovAppMixWithOthersModeEnabled, mix);
        keys.set(ohm::Key::QovAppFilterSwitch, filter);
        if (const ohm::Value tempo = keys.take(ohm::Key::LegacyBPMField); tempo.toText())
            keys.set(ohm::Key::QovAppBMPIntegerValue, tempo.toInteger());
        if (keys.get(ohm::Key::QovAppBMPIntegerValue) == 0) keys.set(ohm::Key::QovAppBMPIntegerValue, 60);
        keys.set(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex, keys.take(ohm::Key::LegacyExponentialSlider).toInteger());
        keys.set(ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex,
                 keys.take(ohm::Key::LegacyFrequencySweepControl).toInteger());
        const int64_t w = keys.take(ohm::Key::LegacySelectedWaveform).toInteger();
        keys.set(ohm::Key::QovAppSelectedWaveformIndex, w >= 2 ? w - 1 : 0);
        const double a = keys.get(ohm::Key::AmplitudeSlider);
        keys.set(ohm::Key::AmplitudeSlider, a > 1.0 ? a - 1.0 : 1.0);
        // Saved configurations' waveform numbers: 1-4 become 0-3, 5 becomes 0.
        const int64_t n = keys.get(ohm::Key::OverallStoredSequences);
        for (int64_t id = 1; id <= n && id < 100000; ++id) {
            if (!keys.has(ohm::Key::Record::Type, id)) continue;
            const int64_t t = keys.get(ohm::Key::Record::Type, id);
            if (t >= 1 && t <= 4) keys.set(ohm::Key::Record::Type, id, t - 1);
            else if (t == 5) keys.set(ohm::Key::Record::Type, id, 0);
        }
    }
    if (!keys.get(ohm::Key::QovAppScopeScaleIndexIsSet)) {
        keys.set(ohm::Key::QovAppScopeScaleIndexIsSet, true);
        const auto& p = ohm::DeviceProfile::current();
        const double w = p.width;
        keys.set(ohm::Key::QovAppScopeScaleIndex, !p.isPad() && w >= 320 && w < 375 ? 3 : 6);
    }
    if (!keys.has(ohm::Key::QovAppEnd2018NewSettings)) {
        keys.set(ohm::Key::QovAppEnd2018NewSettings, "ON");
        keys.set(ohm::Key::DelayedPlayStartHours, 0);
        keys.set(ohm::Key::DelayedPlayStartMinutes, 0);
        keys.set(ohm::Key::DelayedPlayStartSeconds, 3);
        keys.set(ohm::Key::QovPresetsLastValue, 20.0f);
    }
    if (!keys.has(ohm::Key::QovAppEnd2022NewSettings)) {
        keys.set(ohm::Key::QovAppEnd2022NewSettings, "ON");
        keys.set(ohm::Key::ExtendedSweepTextField1, 20.0f);
        keys.set(ohm::Key::ExtendedSweepTextField2, 0.5f);
    }
    if (!keys.has(ohm::Key::QovAppFirstTimeInit)) {
        keys.set(ohm::Key::QovAppFirstTimeInit, "ON");
        keys.set(ohm::Key::TimedPlayBackHours, 0);
        keys.set(ohm::Key::TimedPlayBackMinutes, 0);
        keys.set(ohm::Key::TimedPlayBackSeconds, 5);
    }
    if (!keys.get(ohm::Key::QovNewFineTuneScreenFirstTimeInitDone2024)) {
        keys.set(ohm::Key::QovNewFineTuneScreenFirstTimeInitDone2024, true);
        keys.set(ohm::Key::JupRemotePlayStepSize, 1.0f);
        keys.set(ohm::Key::JupRemotePlayFrequencyStepSize, 1.0f);
    }
    Generator::state().minFrequency = keys.get(ohm::Key::MinFrequencyUser);
    Generator::state().maxFrequency = keys.get(ohm::Key::MaxFrequencyUser);
    return true;
}

}  // namespace QovInit

namespace MyConvert {
QString getTextFieldValueForFrequency(double hz) {
    if (!std::isfinite(hz)) return QStringLiteral("0");
    return QString::fromStdString(ohm::NumberText::format(hz, {1, 0, 2}));
}
}  // namespace MyConvert

namespace ConvertFrequency {
QString ConvertForFrequency(float hz) {
    if (!std::isfinite(hz)) hz = 0;
    return QString::fromStdString(Quantities::label(Quantity::Frequency, double(hz)));
}
}  // namespace ConvertFrequency

namespace ConvertTime {
double getDelayedPlaybackStartTimeInSeconds() {
    const auto s = ohm::settings();
    return double(s.get(ohm::Key::DelayedPlayStartHours)) * 3600 + double(s.get(ohm::Key::DelayedPlayStartMinutes)) * 60 +
           double(s.get(ohm::Key::DelayedPlayStartSeconds));
}
double getDelayedPlaybackStopTimeInSeconds() {
    const auto s = ohm::settings();
    return double(s.get(ohm::Key::TimedPlayBackHours)) * 3600 + double(s.get(ohm::Key::TimedPlayBackMinutes)) * 60 +
           double(s.get(ohm::Key::TimedPlayBackSeconds));
}
}  // namespace ConvertTime

namespace GetNoiseData {
namespace {
struct Row {
    const char *text, *longText, *file;
};
const Row kRows[7] = {{"whiteText", "whiteNoiseText", "WhiteNoiseTimeDomain.png"},
                      {"pinkText", "pinkNoiseText", "PinkNoiseTimeDomain.png"},
                      {"brownText", "brownNoiseText", "BrownNoiseTimeDomain.png"},
                      {"blueText", "blueNoiseText", "BlueNoiseTimeDomain.png"},
                      {"violetText", "violetNoiseText", "VioletNoiseTimeDomain.png"},
                      {"greyText", "greyNoiseText", "GreyNoiseTimeDomain.png"},
                      {"customText", "customNoiseText", "WhiteNoiseTimeDomain.png"}};
}  // namespace
QString textForTag(int tag) { return tag >= 0 && tag < 7 ? GeneratorStrings::text(kRows[tag].text) : QString(); }
QString longTextForTag(int tag) { return tag >= 0 && tag < 7 ? GeneratorStrings::text(kRows[tag].longText) : QString(); }
QString filenameForTag(int tag) { return tag >= 0 && tag < 7 ? QString::fromLatin1(kRows[tag].file) : QString(); }
int engineNoiseForTag(int tag) { return tag >= 0 && tag < 7 ? tag + 1 : 1; }
}  // namespace GetNoiseData

namespace QovRangeCheck {
bool isFrequencyWithinRange(float f) { return double(f) >= minFrequency && double(f) <= maxFrequency; }
bool isSweepTimeWithinRange(float t) { return double(t) >= minSweepTime && double(t) <= maxSweepTime; }
float checkAndCorrectToMinForInputValue(float v) { return isFrequencyWithinRange(v) ? v : float(minFrequency); }
float checkAndCorrectToMaxForInputValue(float v) { return isFrequencyWithinRange(v) ? v : float(maxFrequency); }
bool isExtendedSweepFrequencyStepInRange(float step, float start, float stop) {
    return std::isfinite(step) && step <= std::fabs(start - stop);
}
bool isExtendedSweepDurationStepInRange(float duration) { return double(duration) >= minStepDuration; }

PopoverVerdict checkPopoverValue(int type, double value, double storedMin, double storedMax) {
    if (!std::isfinite(value)) value = 0;
    QString message;
    bool failed = false;
    if (type == 2) {
        if (value > maxSweepTime)
            message = QString("%1: %2 %3!").arg(GeneratorStrings::text("maxSweepSliderTimeText")).arg(QString::asprintf("%.0f", maxSweepTime), GeneratorStrings::text("secondsText"));
        if (value < minSweepTime)
            message = GeneratorStrings::text("minSweepSliderTimeText") + ": " + QString::asprintf("%.1f", minSweepTime) + " " +
                      GeneratorStrings::text("secondsText") + "!";
        return {message.isEmpty(), message};
    }
    const double mn = type == 0 ? value : storedMin;
    const double mx = type == 0 ? storedMax : value;
    if (mn < minFrequency) {
        failed = true;
        message = QString("%1: %2 Hz!").arg(GeneratorStrings::text("minFrequencyGreaterAsInfoText"), QString::asprintf("%.0f", minFrequency));
    }
    if (mn > mx) {
        failed = true;
        message = GeneratorStrings::text("minFrequencyNotGreaterAsInfoText");
    }
    if (mx > maxFrequency) {
        failed = true;
        message = QString("%1: %2 Hz!").arg(GeneratorStrings::text("maxFrequencySmallerAsInfoText"), QString::asprintf("%.0f", maxFrequency));
    }
    return {!failed, failed ? message : QString()};
}
}  // namespace QovRangeCheck

namespace MyVolume {
double convertToDbFromVolume(double level) { return 20.0 * std::log10(level); }
QString convertToFormattedDbFromVolume(double level) { return whole(convertToDbFromVolume(level)); }
double convertToVolumeFromdDb(double db) { return std::pow(10.0, db / 20.0); }
double convertToDisplayedVolumeFromdDb(double db) { return convertToVolumeFromdDb(db) * 100.0; }
QString convertToFormattedVolumeFromdDb(double db) { return whole(convertToDisplayedVolumeFromdDb(db)); }
QString convertToFormattedType(double x) { return whole(x); }
double getMaxUserVolume() {
    const auto s = ohm::settings();
    if (Generator::state().page == 3)
        return ohm::settings().get(ohm::Key::QovAppRefMasterVolumeSetting) != 0 ? s.get(ohm::Key::AmplitudeDualFGenRightChannel)
                                                                           : s.get(ohm::Key::AmplitudeDualFGenLeftChannel);
    return s.get(ohm::Key::AmplitudeSlider);
}
double getDisplayedMaxUserVolume() { return getMaxUserVolume() * 100.0; }
double getDisplayedMaxUserVolumeInDb() { return convertToDbFromVolume(getMaxUserVolume()); }
bool isDisplayTypedB() { return ohm::settings().get(ohm::Key::QovAppMasterVolumeSetting) == 0; }
QString currentAmplitudeRange() { return QString::asprintf("0 … %.0f", getDisplayedMaxUserVolume()); }
QString currentDecibelRange() { return QString("-60dB … %1dB").arg(convertToFormattedDbFromVolume(getMaxUserVolume())); }
QString masterVolumeLabel() {
    return isDisplayTypedB() ? QStringLiteral("dB") : QString::asprintf("0-%.0f", getDisplayedMaxUserVolume());
}
QString fillTextField() {
    const double level = getMaxUserVolume() * double(Generator::state().outputVolume);
    return isDisplayTypedB() ? convertToFormattedDbFromVolume(level) : whole(level * 100.0);
}
QString getCurrentMaxValueAsString() {
    return isDisplayTypedB() ? convertToFormattedDbFromVolume(getMaxUserVolume()) : whole(getDisplayedMaxUserVolume());
}
bool volumeRangeCheckForTxt(const QString& text) {
    const double maxShown = ohm::NumberText::leadingDouble(getCurrentMaxValueAsString().toStdString());
    const double v = ohm::NumberText::leadingDouble(text.toStdString());
    if (isDisplayTypedB()) {
        if (text.trimmed() == QStringLiteral("-∞")) return true;
        if (Generator::state().outputVolume == 0.0f) return true;
        if (v < -60) return false;
        return !(v > maxShown);
    }
    if (v < 0) return false;
    return !(v > maxShown);
}
QString currentVolumeFromText(const QString& text) {
    QString first, second;
    if (isDisplayTypedB()) {
        if (text.trimmed() == QStringLiteral("-∞")) {
            first = "0";
            second = QStringLiteral("-∞");
        } else {
            const double v = ohm::NumberText::leadingDouble(text.toStdString());
            first = whole(convertToDisplayedVolumeFromdDb(v));
            second = whole(v);
        }
    } else {
        const double v = ohm::NumberText::leadingDouble(text.toStdString());
        first = whole(v);
        second = convertToFormattedDbFromVolume(v / 100.0);
    }
    return QString("%1: %2 (%3dB)").arg(GeneratorStrings::text("currentVolumeText"), first, second);
}
QString maxVolumeText() {
    const double m = getMaxUserVolume();
    return QString("%1: %2 (%3dB)").arg(GeneratorStrings::text("pleaseNoteCurrentMaxVolumeText"), whole(m * 100.0), whole(20.0 * std::log10(m)));
}
QString maxTextDualJup() {
    const double m = getMaxUserVolume();
    const char* key = ohm::settings().get(ohm::Key::QovAppRefMasterVolumeSetting) != 0 ? "pleaseNoteCurrentMaxVolumeRightText"
                                                                                : "pleaseNoteCurrentMaxVolumeLeftText";
    return QString("%1: %2 (%3dB)").arg(GeneratorStrings::text(key), whole(m * 100.0), whole(20.0 * std::log10(m)));
}
QString masterVolumeText() { return GeneratorStrings::text("systemVolumeText"); }
}  // namespace MyVolume

namespace FineTuneHelper {
namespace {
float up(float step, float level, int mode) {
    if (mode == 1) {
        const float db = level == 0.0f ? -40.0f : float(20.0 * std::log10(double(level)) + step);
        const float out = float(std::pow(10.0, double(db) / 20.0));
        return out > 0.99f ? 1.0f : out;
    }
    const float out = level + step / 100.0f;
    return out > 1.0f ? 1.0f : out;
}
float down(float step, float level, int mode) {
    if (mode == 1) {
        if (level < 0.01f) return 0.0f;
        const float db = float(20.0 * std::log10(double(level)) - step);
        return float(std::pow(10.0, double(db) / 20.0));
    }
    const float out = level - step / 100.0f;
    return out < 0.0f ? 0.0f : out;
}
}  // namespace
float calculateNewGainIncreaseWithStepSize(float s, float g, int m) { return up(s, g, m); }
float calculateNewGainDecreaseWithStepSize(float s, float g, int m) { return down(s, g, m); }
float calculateNewVolumeIncreaseWithStepSize(float s, float v, int m) { return up(s, v, m); }
float calculateNewVolumeDecreaseWithStepSize(float s, float v, int m) { return down(s, v, m); }
}  // namespace FineTuneHelper

namespace GetTextForHeaderLabels {
QString textForTag(int tag, int presetsViewPage, int currentView) {
    const QString empty = QStringLiteral("EMPTY TEXT");
    if (currentView == 2) return GeneratorStrings::text("noiseText");
    if (currentView == 0) {
        const QString circled = presetsViewPage == 1 ? QStringLiteral("②") : presetsViewPage == 2 ? QStringLiteral("③") : QStringLiteral("①");
        switch (tag) {
            case 0: return GeneratorStrings::text("appNameText");
            case 1: return GeneratorStrings::text("frequencyText");
            case 2: return GeneratorStrings::text("frequencySettingsText");
            case 3: return GeneratorStrings::text("fineTuneText") + " (Hz)";
            case 4: return GeneratorStrings::text("presetsForSetText") + " " + circled;
            case 5: return QStringLiteral("Hz");
            default: return empty;
        }
    }
    if (currentView == 1) {
        switch (tag) {
            case 0: return GeneratorStrings::text("sweepText");
            case 1: return GeneratorStrings::text("frequencyText");
            case 2: return GeneratorStrings::text("frequencySettingsText");
            case 3: return GeneratorStrings::text("sweepSettingsText");
            case 4: return QStringLiteral("Hz");
            default: return empty;
        }
    }
    return empty;
}
}  // namespace GetTextForHeaderLabels
