// Presets, saved configurations and the history on a temporary store.
#include <gtest/gtest.h>

#include <QTimeZone>
#include <map>

#include "TempDataDir.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

using ohm::Dictionary;
using ohm::Value;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

struct LanguageScope {
    std::string saved = ohm::AppState::languageCode();
    explicit LanguageScope(const char* code) { ohm::AppState::setLanguageCode(code); }
    ~LanguageScope() { ohm::AppState::setLanguageCode(saved); }
};

std::vector<std::string> listed() {
    std::vector<std::string> out;
    if (auto a = store().arrayForKey("NumberOfSequences"))
        for (const Value& v : *a) out.push_back(v.toText().value_or("?"));
    return out;
}

QDateTime at(int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min)); }
}  // namespace

TEST(GeneratorPresets, FactoryValuesEditsAndDamagedRows) {
    ohm::test::TempDataDir dir;
    EXPECT_FALSE(PresetHelperQov::isInitialized());
    EXPECT_EQ(PresetHelperQov::getSegmentStringForRow(0, 0), "");
    PresetHelperQov::changePresetsToDefault();
    EXPECT_TRUE(PresetHelperQov::isInitialized());
    EXPECT_FLOAT_EQ(PresetHelperQov::getSegmentValueForRow(5, 3), 8000.0f);  // fourth of set 3's bottom row
    EXPECT_EQ(PresetHelperQov::getSegmentStringForRow(1, 5), "18k");
    EXPECT_TRUE(PresetHelperQov::setPresetText(0, 0, "440"));
    EXPECT_EQ(PresetHelperQov::getSegmentStringForRow(0, 0), "440");
    EXPECT_EQ(store().arrayForKey("customPresetsTopRow")->at(0).toText(), "440");
    EXPECT_FALSE(PresetHelperQov::setPresetText(0, 8, "1"));
    // A short row, a text that is no number, a row that is no array.
    store().setObject(Value(ohm::Array{Value("abc"), Value("63")}), "customPresetsTopRow2");
    EXPECT_EQ(PresetHelperQov::getSegmentValueForRow(2, 0), 0.0f);
    EXPECT_EQ(PresetHelperQov::getSegmentStringForRow(2, 5), "");
    EXPECT_FLOAT_EQ(PresetHelperQov::getSegmentValueForRow(2, 1), 63.0f);
    store().setString("x", "customPresetsTopRow3");
    EXPECT_FALSE(PresetHelperQov::isInitialized());
    for (auto [r, i] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {4, 0}}) {
        EXPECT_EQ(PresetHelperQov::getSegmentStringForRow(r, i), "") << r << " " << i;
        EXPECT_EQ(PresetHelperQov::getSegmentValueForRow(r, i), 0.0f) << r << " " << i;
    }
    PresetHelperQov::changePresetsToDefault();
    EXPECT_EQ(PresetHelperQov::getSegmentStringForRow(0, 0), "20.0");
    EXPECT_EQ(PresetHelperQov::getSegmentStringForRow(4, 7), "3.1k");
}

TEST(SavedConfigurationStore, IdentifiersCounterAndRemoval) {
    ohm::test::TempDataDir dir;
    store().setInteger(0, "FuncGenTabBarSetting");
    store().setString("440", "QovTF_1_dVal");
    EXPECT_EQ(SaveToSequenceViewController::save(), 1);
    EXPECT_EQ(store().integerForKey("OverallStoredSequences"), 1);
    EXPECT_EQ(listed(), std::vector<std::string>{"1"});
    EXPECT_EQ(store().stringForKey("1Frequency"), "440");  // kept as typed
    EXPECT_EQ(store().integerForKey("1Channel"), -1);

    // Emptied list with counter 7: 1 again, then 9.
    SavedConfigurations::writeIdentifiers({});
    store().setInteger(7, "OverallStoredSequences");
    EXPECT_EQ(SaveToSequenceViewController::save(), 1);
    EXPECT_EQ(store().integerForKey("OverallStoredSequences"), 8);
    EXPECT_EQ(SaveToSequenceViewController::save(), 9);
    SavedConfigurations::remove(9);
    EXPECT_EQ(listed(), std::vector<std::string>{"1"});
    EXPECT_TRUE(store().hasObject("9Frequency"));  // removal leaves the fields

    // The scratch record's number is skipped.
    store().setInteger(999, "OverallStoredSequences");
    EXPECT_EQ(SaveToSequenceViewController::save(), 1001);
}

TEST(SavedConfigurationStore, ReusedIdentifierInheritsNothing) {
    ohm::test::TempDataDir dir;
    store().setInteger(0, "FuncGenTabBarSetting");
    store().setBool(true, "QovAppBPMSwitch");
    store().setDouble(1.5, "LeftPhaseSliderValue");
    EXPECT_EQ(SaveToSequenceViewController::save(), 1);
    EXPECT_TRUE(store().boolForKey("1bpmStateKey"));
    SavedConfigurations::remove(1);
    store().setInteger(1, "FuncGenTabBarSetting");  // a sweep now
    EXPECT_EQ(SaveToSequenceViewController::save(), 1);
    EXPECT_EQ(SavedConfigurations::kindOf(1), 1);
    EXPECT_FALSE(store().hasObject("1bpmStateKey"));
    EXPECT_FALSE(store().hasObject("1PhaseL"));
    EXPECT_TRUE(store().hasObject("1sweepStartKey"));
}

TEST(SavedConfigurationStore, DamagedListsAndKinds) {
    ohm::test::TempDataDir dir;
    store().setObject(Value(ohm::Array{Value("3"), Value("abc"), Value("3"), Value(5), Value("-2"), Value("7"),
                                       Value(ohm::Dictionary{})}),
                      "NumberOfSequences");
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{3, 5, 7}));
    store().setInteger(2, "3Type");
    store().setInteger(9, "5Type");   // no such kind
    store().setString("x", "7Type");  // no number
    EXPECT_EQ(SavedConfigurations::kindOf(3), 2);
    EXPECT_FALSE(SavedConfigurations::kindOf(5));
    EXPECT_FALSE(SavedConfigurations::kindOf(7));
    EXPECT_EQ(SavedConfigurations::kindOf(42), 0);  // never written: the store's default
    EXPECT_EQ(SavedConfigurations::identifiersOfKind(2), std::vector<int64_t>{3});
    // A new record never takes a listed identifier, whatever the counter says.
    store().setInteger(2, "OverallStoredSequences");
    EXPECT_EQ(SaveToSequenceViewController::save(), 4);
    SavedConfigurations::removeAllOfKind(2);
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{5, 7, 4}));
}

TEST(SavedConfigurationStore, WaveformRenumberingOnce) {
    ohm::test::TempDataDir dir;
    store().setInteger(4, "OverallStoredSequences");
    const std::pair<const char*, int> before[] = {{"1Waveform", 4}, {"2Waveform", 5}, {"3Waveform", 0},
                                                 {"4Waveform", 7}, {"6Waveform", 2}, {"3WaveformL", 3}};
    for (auto [k, w] : before) store().setInteger(w, k);
    SavedConfigurations::convertStoredWaveforms();
    const std::pair<const char*, int> after[] = {{"1Waveform", 3}, {"2Waveform", 0}, {"3Waveform", 0},
                                                {"4Waveform", 7}, {"6Waveform", 2}, {"3WaveformL", 3}};
    for (auto [k, w] : after) EXPECT_EQ(store().integerForKey(k), w) << k;
}

TEST(GeneratorHistoryStore, WriterSlotsFoldingAndOldestReplaced) {
    ohm::test::TempDataDir dir;
    store().setInteger(0, "FuncGenTabBarSetting");
    const QDateTime t0 = at(2026, 12, 16, 10, 0);
    store().setString("440", "QovTF_1_dVal");
    EXPECT_EQ(GeneratorHistory::save(t0), 0);
    store().setString("441", "QovTF_1_dVal");
    EXPECT_EQ(GeneratorHistory::save(t0.addMSecs(1500)), 0);  // held button: folded
    auto e = GeneratorHistory::load(0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].fields.at("Frequency").toText(), "441");
    for (int i = 1; i <= 30; ++i) GeneratorHistory::save(t0.addSecs(3 * i));
    e = GeneratorHistory::load(0);
    ASSERT_EQ(e.size(), 30u);
    EXPECT_DOUBLE_EQ(e.front().date(), t0.addSecs(90).toMSecsSinceEpoch() / 1000.0);
    EXPECT_DOUBLE_EQ(e.back().date(), t0.addSecs(3).toMSecsSinceEpoch() / 1000.0);  // the first one went
    EXPECT_TRUE(GeneratorHistory::load(1).empty());
    store().setInteger(4, "FuncGenTabBarSetting");
    EXPECT_EQ(GeneratorHistory::save(t0), -1);  // the settings page sounds nothing
}

TEST(GeneratorHistoryStore, StrictDecoderSkipsDamagedSlots) {
    ohm::test::TempDataDir dir;
    const Dictionary good{{"Date", Value(1.0e9)}, {"Type", Value(0)}, {"Frequency", Value("440")}};
    const auto with = [&](const char* k, Value v) {
        Dictionary d = good;
        if (v.isAbsent()) d.erase(k);
        else d[k] = v;
        return GeneratorHistory::encode(d);
    };
    const Value damaged[] = {
        GeneratorHistory::encode(good),
        Value(ohm::Data{"not an encoding"}),
        Value("a text, not data"),
        with("Date", Value()),                             // no date
        with("Date", Value("yesterday")),                  // wrong type
        with("Type", Value(7)),                            // no such kind
        with("Frequency", Value(ohm::Dictionary{})),       // wrong type for a field
        with("Extra", Value(ohm::Array{Value(1)})),        // arrays are not allowed
        with("Extra", Value(ohm::Data{"x"})),              // nor raw data
        Value(ohm::Data{std::string(GeneratorHistory::maxEncodedBytes + 1, '\0')}),
    };
    int s = 0;
    for (const Value& v : damaged) store().setObject(v, std::to_string(s++) + "HistoryDataForTab0");
    const auto e = GeneratorHistory::load(0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].slot, 0);
    // A number for the frequency is fine too.
    EXPECT_TRUE(GeneratorHistory::decode(with("Frequency", Value(440.0))));
}

TEST(GeneratorHistoryStore, ReplayClearsTheScratchRecordDeleteAndClear) {
    ohm::test::TempDataDir dir;
    const Dictionary tone{{"Date", Value(1.0e9)}, {"Type", Value(0)},     {"Frequency", Value("440")},
                          {"BPMState", Value(true)}, {"BPMValue", Value(120)}, {"PhaseR", Value(1.0)}};
    GeneratorHistory::replayIntoScratch(tone);
    EXPECT_TRUE(store().boolForKey("1000bpmStateKey"));
    EXPECT_EQ(store().integerForKey("1000bpmValue"), 120);
    const Dictionary sweep{{"Date", Value(1.0e9 + 5)}, {"Type", Value(1)},         {"Frequency", Value(100.0)},
                           {"SweepStart", Value(100.0)}, {"SweepStop", Value(1000.0)}, {"Channel", Value(2)}};
    GeneratorHistory::replayIntoScratch(sweep);
    EXPECT_EQ(store().integerForKey("1000Type"), 1);
    EXPECT_FALSE(store().hasObject("1000bpmStateKey"));  // nothing of the tone entry survives
    EXPECT_FALSE(store().hasObject("1000PhaseR"));
    EXPECT_DOUBLE_EQ(store().doubleForKey("1000sweepStopKey"), 1000.0);
    EXPECT_EQ(store().integerForKey("1000Channel"), 2);

    store().setObject(GeneratorHistory::encode(tone), "4HistoryDataForTab0");
    store().setObject(GeneratorHistory::encode(sweep), "9HistoryDataForTab0");
    EXPECT_TRUE(GeneratorHistory::removeEntry(0, 1.0e9));
    EXPECT_FALSE(store().hasObject("4HistoryDataForTab0"));
    EXPECT_FALSE(GeneratorHistory::removeEntry(0, 1.0e9));
    GeneratorHistory::clear(0);
    EXPECT_TRUE(GeneratorHistory::load(0).empty());
}

TEST(GeneratorHistoryTexts, DayLabelsOnAFixedClock) {
    const QDateTime now = at(2026, 12, 16, 12, 0);  // a Wednesday
    struct Case {
        QDateTime when;
        const char* en;
        const char* de;
    } cases[] = {
        {at(2026, 12, 16, 0, 1), "Today", "Heute"},
        {at(2026, 12, 15, 23, 59), "Yesterday", "Gestern"},
        {at(2026, 12, 14, 8, 0), "This week", "Diese Woche"},
        {at(2026, 12, 13, 8, 0), "This week", "Letzte Woche"},  // Sunday: the weeks start on different days
        {at(2026, 12, 7, 8, 0), "Last week", "Letzte Woche"},
        {at(2026, 11, 25, 8, 0), "Nov 25, 2026", "Nov. 25, 2026"},
    };
    for (const Case& c : cases) {
        {
            LanguageScope en("en");
            EXPECT_EQ(GeneratorHistory::dayLabel(c.when, now), c.en) << c.en;
        }
        LanguageScope de("de");
        EXPECT_EQ(GeneratorHistory::dayLabel(c.when, now), QString::fromUtf8(c.de)) << c.de;
    }
}

TEST(GeneratorHistoryTexts, DetailsPerKind) {
    LanguageScope en("en");
    const double date = QDateTime(QDate(2026, 12, 16), QTime(9, 5)).toMSecsSinceEpoch() / 1000.0;
    const QString time = GeneratorHistory::timeText(QDateTime(QDate(2026, 12, 16), QTime(9, 5)));
    const Dictionary tone{{"Date", Value(date)},  {"Type", Value(0)},      {"Frequency", Value("1500")},
                          {"Waveform", Value(2)}, {"Channel", Value(-1)},  {"Balance", Value(0.3f)},
                          {"BPMState", Value(true)}, {"BPMValue", Value(90)}, {"PhaseL", Value(0.0)},
                          {"PhaseR", Value(3.14159265358979 / 2)}};
    EXPECT_EQ(GeneratorHistory::detailText(tone),
              time + QString::fromUtf8(", Triangle, 1.5kHz, L+R (0.3), BPM ON (90), Δ-Φ: 90.0°"));
    const Dictionary sweep{{"Date", Value(date)},        {"Type", Value(1)},          {"SweepStart", Value(100.0)},
                           {"SweepStop", Value(1000.0)}, {"SweepTime", Value(5.0)},   {"FixOrVarID", Value(1)},
                           {"RepeatState", Value(true)}, {"RepeatBtnID", Value(2)},   {"Channel", Value(0)},
                           {"SweepStepSize", Value(100.0f)}, {"SweepStepDuration", Value(0.5f)}};
    const QString s = GeneratorHistory::detailText(sweep);
    EXPECT_TRUE(s.startsWith(time + ", Stepped sweep, 100Hz-1kHz, Sine, 5.0s, L+R, Siren, Step 100Hz every ")) << s.toStdString();
    const Dictionary dual{{"Date", Value(date)},      {"Type", Value(3)},         {"FrequencyL", Value("200")},
                          {"FrequencyR", Value("300")}, {"WaveformR", Value(1)},   {"AmplitudeR", Value(0.5)},
                          {"PlayStateR", Value(true)}};
    EXPECT_EQ(GeneratorHistory::detailText(dual), time + QString::fromUtf8(", R: 300Hz, Square, 50%, 0.0°"));
    const Dictionary noise{{"Date", Value(date)}, {"Type", Value(2)}, {"NoiseTypeKey", Value(6)},
                           {"NoiseFilterValueKey", Value(2500.0f)}, {"NoiseFilterIsLowPassKey", Value(true)}};
    EXPECT_EQ(GeneratorHistory::detailText(noise), time + ", Filtered noise, L+R, LP, 2.5kHz");
}

// Each page's save writes the fields the older program wrote, under the same
// names and in the same stored types; every key it writes is in the schema.
TEST(SavedConfigurationStore, EachKindWritesItsFieldsInTheirTypes) {
    using Ty = Value::Type;
    const struct {
        int page;
        std::vector<std::pair<const char*, Ty>> fields;
    } kinds[] = {
        {0, {{"Type", Ty::Int}, {"Frequency", Ty::Text}, {"Waveform", Ty::Int}, {"Channel", Ty::Int}, {"Balance", Ty::Float},
             {"bpmStateKey", Ty::Bool}, {"bpmValue", Ty::Int}, {"PhaseL", Ty::Double}, {"PhaseR", Ty::Double}}},
        {1, {{"Type", Ty::Int}, {"Frequency", Ty::Text}, {"Waveform", Ty::Int}, {"Channel", Ty::Int}, {"Balance", Ty::Float},
             {"sweepStartKey", Ty::Double}, {"sweepStopKey", Ty::Double}, {"sweepTimeKey", Ty::Double},
             {"sweepTypeKey", Ty::Int}, {"repeatStateKey", Ty::Bool}, {"repeatButtonStateIDKey", Ty::Int},
             {"fixOrVariableSweepTypeKey", Ty::Int}, {"sweepStepSizeKey", Ty::Float}, {"sweepStepDurationKey", Ty::Float}}},
        {2, {{"Type", Ty::Int}, {"Waveform", Ty::Int}, {"Channel", Ty::Int}, {"Balance", Ty::Float}, {"noiseTypeKey", Ty::Int},
             {"noiseFilterValueKey", Ty::Float}, {"noiseFilterIsLowPassKey", Ty::Bool}}},
        {3, {{"Type", Ty::Int}, {"FrequencyL", Ty::Text}, {"FrequencyR", Ty::Text}, {"WaveformL", Ty::Int},
             {"WaveformR", Ty::Int}, {"AmplitudeL", Ty::Double}, {"AmplitudeR", Ty::Double}, {"PhaseL", Ty::Double},
             {"PhaseR", Ty::Double}}},
        {4, {{"Type", Ty::Int}}},
        {5, {{"Type", Ty::Int}, {"BurstTypeClickTrackGenerator", Ty::Int}, {"ValueClickTrackGenerator", Ty::Int},
             {"NumberOfWavesClickTrackGenerator1", Ty::Int}, {"NumberOfWavesClickTrackGenerator2", Ty::Int},
             {"Channel", Ty::Int}, {"Balance", Ty::Float}}},
    };
    for (const auto& k : kinds) {
        ohm::test::TempDataDir dir;
        store().setInteger(k.page, "FuncGenTabBarSetting");
        for (const char* f : {"QovTF_1_dVal", "QovTF_DF_1_dVal", "QovTF_DF_2_dVal"}) store().setString("440", f);
        const int64_t id = SaveToSequenceViewController::save();
        std::map<std::string, Ty> written;
        for (const std::string& key : store().allKeys()) {
            EXPECT_TRUE(ohm::schema::isAppKey(key)) << key;
            const std::string record = std::to_string(id);
            if (key.starts_with(record)) written[key.substr(record.size())] = store().objectForKey(key).type();
        }
        std::map<std::string, Ty> expected;
        for (const auto& [name, type] : k.fields) expected[name] = type;
        EXPECT_EQ(written, expected) << "page " << k.page;
    }
}
