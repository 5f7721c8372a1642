#pragma once
// What the generator pages share: the app-wide values, the defaults
// initialiser, the text converters, the range checks, the level arithmetic
// and the heading texts. No widgets here.
#include <QString>

namespace ohm::schema {
struct RealKey;
}

namespace Generator {

// The slider limits as stored may be damaged (min >= max, min <= 0, a step or
// sweep time outside its range): these are the values fit for use.
struct UsableLimits {
    double minFrequency, maxFrequency, maxSweepTime, stepSize;
};

// What the generator's container, pages and panels share while the program
// runs: the page shown, the level and gain as last set, the frequency limits
// as read from the store, and where the delayed starts stand. Main thread only.
struct GeneratorState {
    int page = 0;                  // 0..4, written by the container only
    double amplitude = 1.0;        // copy of "AmplitudeSlider" (sweeps move it)
    float outputVolume = 1.0f;     // the stored output gain, for drawings
    double minFrequency = 20.0;    // "MinFrequencyUser"
    double maxFrequency = 20000.0; // "MaxFrequencyUser"
    double maxSweepTime = 60.0;    // "MaxSweepTimeUser"
    double frequencyStepSize = 0.1;
    bool delayedStartDone = true;
    bool delayedStartDoneLeft = false;  // the dual-tone page's channels
    bool delayedStartDoneRight = false;

    // The limits, cleaned.
    UsableLimits limits() const;
    // Reads the four limits from the store (the screens' load step).
    void loadLimits();
};
extern GeneratorState sharedState;
inline GeneratorState& state() { return sharedState; }

// The state's fields under the names the test programs and benchmarks set.
inline int& currentGeneratorPage = sharedState.page;
inline double& generatorAmplitude = sharedState.amplitude;
inline float& generatorOutputVolume = sharedState.outputVolume;
inline double& generatorMinFrequency = sharedState.minFrequency;
inline double& generatorMaxFrequency = sharedState.maxFrequency;
inline double& generatorMaxSweepTime = sharedState.maxSweepTime;
inline double& generatorFrequencyStepSize = sharedState.frequencyStepSize;
inline bool& delayedStartDone = sharedState.delayedStartDone;
inline bool& delayedStartDoneLeft = sharedState.delayedStartDoneLeft;
inline bool& delayedStartDoneRight = sharedState.delayedStartDoneRight;
constexpr double absoluteMinFrequency = 1.0;
constexpr double absoluteMaxFrequency = 21000.0;
constexpr double defaultFrequencyStepSize = 0.1;

UsableLimits usableLimits(double minF, double maxF, double maxSweep, double step);
// The stored limit the limits popover of `type` edits: 0 lowest, 1 highest frequency, 2 longest sweep.
const ohm::schema::RealKey& limitKey(int type);

}  // namespace Generator

namespace QovInit {
// Writes the defaults once per installation, carries older keys over and
// refreshes the shared frequency limits; true.
bool initializeAtStart();
}

namespace MyConvert {
// 0 to 2 fraction digits, "." separator, no grouping.
QString getTextFieldValueForFrequency(double hz);
}

namespace ConvertFrequency {
// "%.1fkHz" from 1000 Hz on, "%.0fHz" below.
QString ConvertForFrequency(float hz);
}

namespace ConvertTime {
double getDelayedPlaybackStartTimeInSeconds();
double getDelayedPlaybackStopTimeInSeconds();
}

namespace GetNoiseData {
QString textForTag(int tag);
QString longTextForTag(int tag);
QString filenameForTag(int tag);
// The engine's noise number of a button tag: 0..6 -> 1..7, anything else white.
int engineNoiseForTag(int tag);
}

namespace QovRangeCheck {
constexpr double minFrequency = 1.0;
constexpr double maxFrequency = 21000.0;
constexpr double minSweepTime = 0.1;
constexpr double maxSweepTime = 600.0;
constexpr double minStepDuration = 0.1;
bool isFrequencyWithinRange(float f);
bool isSweepTimeWithinRange(float t);
float checkAndCorrectToMinForInputValue(float v);
float checkAndCorrectToMaxForInputValue(float v);
bool isExtendedSweepFrequencyStepInRange(float step, float start, float stop);
bool isExtendedSweepDurationStepInRange(float duration);

// The limits popover's check on closing. `type` 0 minimum, 1 maximum
// frequency, 2 longest sweep time. Empty message: the value may be stored.
struct PopoverVerdict {
    bool ok;
    QString message;
};
PopoverVerdict checkPopoverValue(int type, double value, double storedMin, double storedMax);
}  // namespace QovRangeCheck

namespace MyVolume {
double convertToDbFromVolume(double level);
QString convertToFormattedDbFromVolume(double level);
double convertToVolumeFromdDb(double db);
double convertToDisplayedVolumeFromdDb(double db);
QString convertToFormattedVolumeFromdDb(double db);
QString convertToFormattedType(double x);
double getMaxUserVolume();
double getDisplayedMaxUserVolume();
double getDisplayedMaxUserVolumeInDb();
bool isDisplayTypedB();
QString currentAmplitudeRange();
QString currentDecibelRange();
QString masterVolumeLabel();
QString fillTextField();
QString getCurrentMaxValueAsString();
bool volumeRangeCheckForTxt(const QString& text);
QString currentVolumeFromText(const QString& text);
QString maxVolumeText();
QString maxTextDualJup();
QString masterVolumeText();
}  // namespace MyVolume

namespace FineTuneHelper {
float calculateNewGainIncreaseWithStepSize(float step, float gain, int percentOrdB);
float calculateNewGainDecreaseWithStepSize(float step, float gain, int percentOrdB);
float calculateNewVolumeIncreaseWithStepSize(float step, float volume, int percentOrdB);
float calculateNewVolumeDecreaseWithStepSize(float step, float volume, int percentOrdB);
}  // namespace FineTuneHelper

namespace GetTextForHeaderLabels {
QString textForTag(int tag, int presetsViewPage, int currentView);
}
