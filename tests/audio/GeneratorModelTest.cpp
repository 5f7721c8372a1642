// The generator's shared rules by direct calls: the defaults initialiser on a
// fresh and on older installations, converters, range checks and the
// limits popover's verdicts, level arithmetic, heading texts, string tables.
#include <gtest/gtest.h>

#include <cmath>

#include "TempDataDir.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/GeneratorStrings.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

struct LanguageScope {
    std::string saved = ohm::AppState::languageCode();
    explicit LanguageScope(const char* code) { ohm::AppState::setLanguageCode(code); }
    ~LanguageScope() { ohm::AppState::setLanguageCode(saved); }
};
}  // namespace

TEST(QovInit, FreshInstallationHoldsEveryDefault) {
    ohm::test::TempDataDir dir;
    const bool mac = ohm::AppState::macMode();
    ohm::AppState::setMacMode(false);
    EXPECT_TRUE(QovInit::initializeAtStart());
    const struct {
        const char* key;
        double value;
    } numbers[] = {{"MinFrequencyUser", 1.0},        {"MaxFrequencyUser", 21000.0},   {"MaxSweepTimeUser", 10.0},
                   {"FrequencyStepSizeUser", 0.1},   {"CalcStartSweepFrequency", 440}, {"CalcStopSweepFrequency", 1000},
                   {"QovTF_1_rVal", 1000},           {"CalcSweepTimeValue", 10.0},    {"QovAppBMPIntegerValue", 60},
                   {"linOrLogFrequencySliderSegmentedControlIndex", 0},
                   {"frequencyOrVolumeSweepSegmentedControlIndex", 0},
                   {"QovAppSelectedWaveformIndex", 0}, {"AmplitudeSlider", 1.0},       {"QovApp_scopeScaleIndex", 6},
                   {"DelayedPlayStartSeconds", 3},   {"QovPresetsLastValue", 20.0},   {"ExtendedSweepTextField1", 20.0},
                   {"ExtendedSweepTextField2", 0.5}, {"TimedPlayBackSeconds", 5},     {"JupRemotePlayStepSize", 1.0},
                   {"JupRemotePlayFrequencyStepSize", 1.0}};
    for (const auto& n : numbers) {
        EXPECT_TRUE(store().hasObject(n.key)) << n.key;
        EXPECT_DOUBLE_EQ(store().doubleForKey(n.key), n.value) << n.key;
    }
    EXPECT_EQ(store().stringForKey("QovTF_1_dVal").value_or(""), "1000");
    const struct {
        const char* key;
        bool value;
    } switches[] = {{"QovAppSplashSwitchState", true},         {"QovAppDelayedPlaybackStopSwitch", false},
                    {"QovAppDelayedPlaybackStartSwitch", false}, {"QovAppBackgroundModeEnabled", true},
                    {"QovAppBPMSwitch", false},                 {"QovAppMixWithOthersModeEnabled", true},
                    {"QovAppFilterSwitch", true}};
    for (const auto& s : switches) EXPECT_EQ(store().boolForKey(s.key), s.value) << s.key;
    EXPECT_EQ(Generator::generatorMinFrequency, 1.0);
    EXPECT_EQ(Generator::generatorMaxFrequency, 21000.0);

    // A second call changes nothing.
    std::map<std::string, ohm::Value> before;
    for (const auto& k : store().allKeys()) before[k] = store().objectForKey(k);
    QovInit::initializeAtStart();
    for (const auto& k : store().allKeys()) EXPECT_TRUE(before[k] == store().objectForKey(k)) << k;
    EXPECT_EQ(before.size(), store().allKeys().size());
    ohm::AppState::setMacMode(mac);
}

TEST(QovInit, OlderInstallationsAreCarriedOver) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, ohm::Value>> stored;
        std::vector<std::pair<const char*, ohm::Value>> expected;
    } cases[] = {
        {"old switches and waveform",
         {{"SplashSwitch", "OFF"}, {"BPMSwitch", "ON"}, {"CalcSelectedWaveform", 3}, {"QovAppFilterSwitch", "OFF"},
          {"QovAppDelayedPlaybackStartSwitch", "ON"}, {"QovTF_3_dVal", "120"}},
         {{"QovAppSplashSwitchState", false}, {"QovAppBPMSwitch", true}, {"QovAppSelectedWaveformIndex", 2},
          {"QovAppFilterSwitch", false}, {"QovAppDelayedPlaybackStartSwitch", true}, {"QovAppBMPIntegerValue", 120}}},
        {"amplitude above one", {{"AmplitudeSlider", 1.6}}, {{"AmplitudeSlider", 0.6}}},
        {"amplitude below one", {{"AmplitudeSlider", 0.4}}, {{"AmplitudeSlider", 1.0}}},
        {"limits kept and replaced", {{"MaxFrequencyUser", 15000.0}, {"MinFrequencyUser", 0.5}},
         {{"MaxFrequencyUser", 15000.0}, {"MinFrequencyUser", 1.0}}},
        {"limit too high", {{"MaxFrequencyUser", 30000.0}}, {{"MaxFrequencyUser", 21000.0}}},
        {"frequency text below one", {{"QovTF_1_dVal", "0.5"}}, {{"QovTF_1_dVal", "1000"}, {"QovTF_1_rVal", 1000.0}}},
        {"frequency text kept", {{"QovTF_1_dVal", "440"}, {"QovTF_1_rVal", 440.0}}, {{"QovTF_1_dVal", "440"}, {"QovTF_1_rVal", 440.0}}},
        {"saved configuration waveforms", {{"OverallStoredSequences", 2}, {"1Type", 4}, {"2Type", 5}}, {{"1Type", 3}, {"2Type", 0}}},
    };
    for (const auto& c : cases) {
        ohm::test::TempDataDir dir;
        for (const auto& [k, v] : c.stored) store().setObject(v, k);
        QovInit::initializeAtStart();
        for (const auto& [k, v] : c.expected) {
            const ohm::Value got = store().objectForKey(k);
            if (v.isNumber())
                EXPECT_NEAR(got.toDouble(), v.toDouble(), 1e-9) << c.name << ": " << k;
            else
                EXPECT_EQ(got.toText().value_or("absent"), v.toText().value_or("")) << c.name << ": " << k;
        }
    }
}

TEST(QovInit, ScopeScaleOnANarrowPhone) {
    ohm::test::TempDataDir dir;
    const auto saved = ohm::DeviceProfile::current();
    auto p = saved;
    p.idiom = ohm::Idiom::Phone;
    p.width = 320;
    p.height = 568;
    ohm::DeviceProfile::setCurrent(p);
    QovInit::initializeAtStart();
    EXPECT_EQ(store().integerForKey("QovApp_scopeScaleIndex"), 3);
    ohm::DeviceProfile::setCurrent(saved);
}

TEST(GeneratorText, Converters) {
    const struct {
        double hz;
        const char* field;
    } fields[] = {{440, "440"}, {0.5, "0.5"}, {1234.567, "1234.57"}, {20000, "20000"}, {1e6, "1000000"}, {NAN, "0"}};
    for (const auto& f : fields) EXPECT_EQ(MyConvert::getTextFieldValueForFrequency(f.hz), f.field) << f.hz;
    const struct {
        float hz;
        const char* label;
    } labels[] = {{999.6f, "999.6 Hz"}, {1000, "1.0 kHz"}, {15500, "15.5 kHz"}, {0, "0.0 Hz"}, {2.5e6f, "2.5 MHz"}};
    for (const auto& l : labels) EXPECT_EQ(ConvertFrequency::ConvertForFrequency(l.hz), l.label) << l.hz;

    ohm::test::TempDataDir dir;
    store().setInteger(1, "TimedPlayBackHours");
    store().setInteger(2, "TimedPlayBackMinutes");
    store().setInteger(3, "TimedPlayBackSeconds");
    EXPECT_EQ(ConvertTime::getDelayedPlaybackStopTimeInSeconds(), 3723);
    store().setInteger(4, "DelayedPlayStartSeconds");
    EXPECT_EQ(ConvertTime::getDelayedPlaybackStartTimeInSeconds(), 4);

    LanguageScope en("en");
    EXPECT_EQ(GetNoiseData::textForTag(7), "");
    EXPECT_EQ(GetNoiseData::textForTag(-1), "");
    EXPECT_EQ(GetNoiseData::filenameForTag(6), "WhiteNoiseTimeDomain.png");
    EXPECT_FALSE(GetNoiseData::longTextForTag(5).isEmpty());
    EXPECT_EQ(GetNoiseData::engineNoiseForTag(3), 4);
    EXPECT_EQ(GetNoiseData::engineNoiseForTag(9), 1);
}

TEST(GeneratorRange, ChecksAndUsableLimits) {
    EXPECT_TRUE(QovRangeCheck::isFrequencyWithinRange(1.0f));
    EXPECT_TRUE(QovRangeCheck::isFrequencyWithinRange(21000.0f));
    EXPECT_FALSE(QovRangeCheck::isFrequencyWithinRange(0.99f));
    EXPECT_FALSE(QovRangeCheck::isFrequencyWithinRange(21000.5f));
    EXPECT_FALSE(QovRangeCheck::isFrequencyWithinRange(NAN));
    EXPECT_EQ(QovRangeCheck::checkAndCorrectToMaxForInputValue(0.5f), 21000.0f);
    EXPECT_EQ(QovRangeCheck::checkAndCorrectToMaxForInputValue(440.0f), 440.0f);
    EXPECT_EQ(QovRangeCheck::checkAndCorrectToMinForInputValue(25000.0f), 1.0f);
    EXPECT_TRUE(QovRangeCheck::isExtendedSweepFrequencyStepInRange(800, 1000, 200));
    EXPECT_FALSE(QovRangeCheck::isExtendedSweepFrequencyStepInRange(800.5f, 1000, 200));
    EXPECT_TRUE(QovRangeCheck::isExtendedSweepDurationStepInRange(0.1f));
    EXPECT_FALSE(QovRangeCheck::isExtendedSweepDurationStepInRange(0.09f));

    // Damaged stored limits never reach a slider, log10 or the engine as 0, NaN or ∞.
    const struct {
        double mn, mx, sweep, step;
        double wantMin, wantMax, wantSweep, wantStep;
    } limits[] = {{20, 20000, 60, 0.1, 20, 20000, 60, 0.1},    {500, 100, 60, 0.1, 1, 21000, 60, 0.1},
                  {0, 20000, 0, 0, 1, 20000, 10, 0.1},           {-5, NAN, -1, 500, 1, 21000, 10, 0.1},
                  {INFINITY, 30000, 1e9, 0.005, 1, 21000, 600, 0.1}};
    for (const auto& l : limits) {
        const auto u = Generator::usableLimits(l.mn, l.mx, l.sweep, l.step);
        EXPECT_EQ(u.minFrequency, l.wantMin) << l.mn;
        EXPECT_EQ(u.maxFrequency, l.wantMax) << l.mx;
        EXPECT_EQ(u.maxSweepTime, l.wantSweep) << l.sweep;
        EXPECT_EQ(u.stepSize, l.wantStep) << l.step;
    }
}

TEST(GeneratorRange, LimitsPopoverVerdicts) {
    LanguageScope en("en");
    using GeneratorStrings::text;
    const struct {
        int type;
        double value, storedMin, storedMax;
        bool ok;
        QString message;
    } cases[] = {
        {0, 25000, 20, 20000, false, text("minFrequencyNotGreaterAsInfoText")},
        {1, 30000, 20, 20000, false, text("maxFrequencySmallerAsInfoText") + ": 21000 Hz!"},
        {0, 0.5, 20, 20000, false, text("minFrequencyGreaterAsInfoText") + ": 1 Hz!"},
        {1, 0, 20, 20000, false, text("minFrequencyNotGreaterAsInfoText")},  // an empty field
        {1, 25000, 30, 20000, false, text("maxFrequencySmallerAsInfoText") + ": 21000 Hz!"},
        {0, 25000, 20, 21000, false, text("minFrequencyNotGreaterAsInfoText")},
        {0, 20000, 20, 20000, true, ""},  // equal ends
        {2, 600, 0, 0, true, ""},
        {2, 600.5, 0, 0, false, text("maxSweepSliderTimeText") + ": 600 " + text("secondsText") + "!"},
        {2, 0.05, 0, 0, false, text("minSweepSliderTimeText") + ": 0.1 " + text("secondsText") + "!"},
    };
    for (const auto& c : cases) {
        const auto v = QovRangeCheck::checkPopoverValue(c.type, c.value, c.storedMin, c.storedMax);
        EXPECT_EQ(v.ok, c.ok) << c.type << " " << c.value;
        EXPECT_EQ(v.message, c.message) << c.type << " " << c.value;
    }
}

TEST(GeneratorLevels, MyVolumeTexts) {
    ohm::test::TempDataDir dir;
    LanguageScope en("en");
    Generator::currentGeneratorPage = 0;
    store().setDouble(1.0, "AmplitudeSlider");
    EXPECT_EQ(MyVolume::currentAmplitudeRange(), "0 … 100");
    EXPECT_EQ(MyVolume::currentDecibelRange(), "-60dB … 0dB");
    EXPECT_EQ(MyVolume::masterVolumeLabel(), "dB");
    EXPECT_EQ(MyVolume::convertToFormattedDbFromVolume(0), "-∞");
    Generator::generatorOutputVolume = 1.0f;
    const struct {
        const char* text;
        bool ok;
    } checks[] = {{"-61", false}, {"-60", true}, {"0", true}, {"1", false}, {"-∞", true}};
    for (const auto& c : checks) EXPECT_EQ(MyVolume::volumeRangeCheckForTxt(c.text), c.ok) << c.text;
    Generator::generatorOutputVolume = 0.0f;
    EXPECT_TRUE(MyVolume::volumeRangeCheckForTxt("5"));
    Generator::generatorOutputVolume = 1.0f;
    EXPECT_EQ(MyVolume::currentVolumeFromText("-6"), GeneratorStrings::text("currentVolumeText") + ": 50 (-6dB)");
    EXPECT_EQ(MyVolume::currentVolumeFromText("-∞"), GeneratorStrings::text("currentVolumeText") + ": 0 (-∞dB)");

    store().setDouble(0.5, "AmplitudeSlider");
    EXPECT_EQ(MyVolume::getCurrentMaxValueAsString(), "-6");
    EXPECT_EQ(MyVolume::maxVolumeText(), GeneratorStrings::text("pleaseNoteCurrentMaxVolumeText") + ": 50 (-6dB)");
    store().setInteger(1, "QovAppMasterVolumeSetting");
    EXPECT_EQ(MyVolume::masterVolumeLabel(), "0-50");
    EXPECT_FALSE(MyVolume::volumeRangeCheckForTxt("-1"));

    Generator::currentGeneratorPage = 3;
    store().setDouble(0.25, "AmplitudeDualFGenLeftChannel");
    store().setDouble(0.75, "AmplitudeDualFGenRightChannel");
    EXPECT_DOUBLE_EQ(MyVolume::getMaxUserVolume(), 0.25);  // reference setting absent: the left channel
    Generator::currentGeneratorPage = 0;
}

TEST(GeneratorLevels, FineTuneSteps) {
    const struct {
        bool up;
        float step, level;
        int mode;
        float want;
        float tolerance;
    } cases[] = {{true, 5, 0.98f, 0, 1.0f, 0},       {false, 5, 0.03f, 0, 0.0f, 0},    {true, 1, 0, 1, 0.01f, 1e-6f},
                 {true, 1, 0.5f, 1, 0.561f, 1e-3f},  {true, 1, 0.88f, 1, 0.987f, 1e-3f}, {true, 1, 0.89f, 1, 1.0f, 0},
                 {false, 6, 1.0f, 1, 0.501f, 1e-3f}, {false, 6, 0.011f, 1, 0.0055f, 1e-4f}, {false, 6, 0.005f, 1, 0.0f, 0}};
    for (const auto& c : cases) {
        const float gain = c.up ? FineTuneHelper::calculateNewGainIncreaseWithStepSize(c.step, c.level, c.mode)
                                : FineTuneHelper::calculateNewGainDecreaseWithStepSize(c.step, c.level, c.mode);
        const float vol = c.up ? FineTuneHelper::calculateNewVolumeIncreaseWithStepSize(c.step, c.level, c.mode)
                               : FineTuneHelper::calculateNewVolumeDecreaseWithStepSize(c.step, c.level, c.mode);
        EXPECT_NEAR(gain, c.want, c.tolerance) << c.level;
        EXPECT_EQ(gain, vol);
    }
}

TEST(GeneratorText, HeadingsAndStringTables) {
    LanguageScope en("en");
    using GetTextForHeaderLabels::textForTag;
    EXPECT_EQ(textForTag(4, 0, 1), "Hz");
    EXPECT_EQ(textForTag(4, 1, 0), GeneratorStrings::text("presetsForSetText") + " ②");
    EXPECT_EQ(textForTag(4, 7, 0), GeneratorStrings::text("presetsForSetText") + " ①");
    EXPECT_EQ(textForTag(3, 0, 0), GeneratorStrings::text("fineTuneText") + " (Hz)");
    EXPECT_EQ(textForTag(9, 0, 2), GeneratorStrings::text("noiseText"));
    EXPECT_EQ(textForTag(7, 0, 0), "EMPTY TEXT");
    EXPECT_EQ(textForTag(0, 0, 4), "EMPTY TEXT");
    EXPECT_EQ(GeneratorStrings::text("noSuchKey"), "");
    for (const char* k : GeneratorStrings::keys()) {
        EXPECT_FALSE(GeneratorStrings::text(k, "en").isEmpty()) << k;
        EXPECT_FALSE(GeneratorStrings::text(k, "de").isEmpty()) << k;
    }
    LanguageScope de("de");
    EXPECT_EQ(textForTag(0, 0, 0), "Funktionsgenerator");
}

// The keys an older version wrote are carried over once and then gone.
TEST(QovInit, OlderKeysAreRemovedOnceCarriedOver) {
    ohm::test::TempDataDir dir;
    const std::pair<const char*, ohm::Value> old[] = {
        {"SplashSwitch", ohm::Value("ON")},        {"QovAppTimedPlaybackSwitch", ohm::Value("ON")},
        {"BPMSwitch", ohm::Value("OFF")},          {"QovTF_3_dVal", ohm::Value("90")},
        {"ExponentialSlider", ohm::Value(1)},      {"FrequencySweepSegmentedControl", ohm::Value(1)},
        {"CalcSelectedWaveform", ohm::Value(4)}};
    for (const auto& [k, v] : old) store().setObject(v, k);
    QovInit::initializeAtStart();
    for (const auto& [k, v] : old) EXPECT_FALSE(store().hasObject(k)) << k;
    EXPECT_TRUE(store().boolForKey("QovAppSplashSwitchState"));
    EXPECT_TRUE(store().boolForKey("QovAppDelayedPlaybackStopSwitch"));
    EXPECT_FALSE(store().boolForKey("QovAppBPMSwitch"));
    EXPECT_EQ(store().integerForKey("QovAppBMPIntegerValue"), 90);
    EXPECT_EQ(store().integerForKey("linOrLogFrequencySliderSegmentedControlIndex"), 1);
    EXPECT_EQ(store().integerForKey("frequencyOrVolumeSweepSegmentedControlIndex"), 1);
    EXPECT_EQ(store().integerForKey("QovAppSelectedWaveformIndex"), 3);
}
