#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "TempDataDir.h"

using namespace ohm;

// A damaged or foreign value reads as what the rest of the program can use.
TEST(SettingsSchema, DamagedValuesReadRepaired) {
    SettingsStore store;
    Settings s(store);
    struct TextRow {
        const schema::TextKey& key;
        Value stored;
        std::string expected;
    };
    const TextRow texts[] = {
        {Key::PreferredESeries, Value(), "E12"},
        {Key::PreferredESeries, Value("E24"), "E24"},
        {Key::PreferredESeries, Value("E7"), "E12"},
        {Key::PreferredESeries, Value(12), "E12"},
        {Key::PreferredResistorTolerance, Value("1%"), "1%"},
        {Key::PreferredResistorTolerance, Value("3%"), "5%"},
        {Key::ResistorSymbolType, Value(), "EU"},
        {Key::ResistorSymbolType, Value("us"), "EU"},
        {Key::VoltageCharacterType, Value("V"), "V"},
        {Key::VoltageCharacterType, Value(true), "U"},
        {Key::ShowIntroductionAtStartup, Value(), "YES"},
        {Key::KeyBoardType, Value("Ohm"), "Ohm"},
        // the generator's frequency fields before their first visit
        {Key::QovTF1DVal, Value(), "1000"},
        {Key::QovTFDF1DVal, Value(), "440"},
        {Key::QovTFDF2DVal, Value(), "1000"},
    };
    for (const TextRow& r : texts) {
        store.setObject(r.stored, r.key.name);
        EXPECT_EQ(s.get(r.key), r.expected) << r.key.name << " " << r.stored.toText().value_or("(absent)");
    }

    struct IntRow {
        const schema::IntKey& key;
        Value stored;
        int64_t expected;
    };
    const IntRow ints[] = {
        {Key::DecimalPointsGlobal, Value(), 2},
        {Key::DecimalPointsGlobal, Value(4), 4},
        {Key::DecimalPointsGlobal, Value(0), 1},
        {Key::DecimalPointsGlobal, Value(99), 10},
        {Key::DecimalPointsGlobal, Value("7"), 7},
        {Key::SelectedCalculator, Value(12), 12},
        {Key::SelectedCalculator, Value(41), 41},
        {Key::SelectedCalculator, Value(-3), 0},
    };
    for (const IntRow& r : ints) {
        store.setObject(r.stored, r.key.name);
        EXPECT_EQ(s.get(r.key), r.expected) << r.key.name << " " << r.stored.toText().value_or("(absent)");
    }

    store.setDouble(std::nan(""), Key::PreferredESeriesRange.name);
    EXPECT_EQ(s.get(Key::PreferredESeriesRange), 11);
    store.setFloat(1000.0f, Key::C11YSndVal.name);  // beyond the slider
    EXPECT_EQ(s.get(Key::C11YSndVal), 50);
    EXPECT_EQ(s.get(Key::C11XSndVal), 0.5);  // absent: the slider's low end
    store.setString("YES", Key::UseDarkMode.name);
    EXPECT_TRUE(s.get(Key::UseDarkMode));
}

// Writes keep the stored types the program has always written.
TEST(SettingsSchema, WritesKeepStoredTypes) {
    SettingsStore store;
    Settings s(store);
    s.set(Key::NotesBrushSliderValue, 3.5);
    EXPECT_EQ(store.objectForKey(Key::NotesBrushSliderValue.name).type(), Value::Type::Float);
    s.set(Key::PreferredESeriesRange, 23);
    EXPECT_EQ(store.objectForKey(Key::PreferredESeriesRange.name).type(), Value::Type::Double);
    s.set(Key::SelectedCalculator, 7);
    EXPECT_EQ(store.objectForKey(Key::SelectedCalculator.name).type(), Value::Type::Int);
    s.set(Key::PreviousTool, 23, 4);
    EXPECT_EQ(store.integerForKey("Calc23PreviousTool"), 4);
    EXPECT_EQ(s.get(Key::PreviousTool, 23), 4);
    // a drawing's rings: the bands as integers, the tolerance after them a double
    s.set(Key::Resistor4Rings.band, 3, 2);
    s.set(Key::Resistor4Rings.mark(), 4, 0.05);
    EXPECT_EQ(store.objectForKey("4BandResistorCodeRing3").type(), Value::Type::Int);
    EXPECT_EQ(store.objectForKey("4BandResistorCodeRing4").type(), Value::Type::Double);
    EXPECT_EQ(s.get(Key::Resistor4Rings.mark(), 4), 0.05);
    s.remove(Key::Resistor4Rings.band, 3);
    EXPECT_FALSE(s.has(Key::Resistor4Rings.band, 3));
    // the generator's pages: a float and a double, the presets' rows as lists of texts
    s.set(Key::JupRemotePlayStepSize, 0.5);
    EXPECT_EQ(store.objectForKey("JupRemotePlayStepSize").type(), Value::Type::Float);
    s.set(Key::MaxFrequencyUser, 21000);
    EXPECT_EQ(store.objectForKey("MaxFrequencyUser").type(), Value::Type::Double);
    EXPECT_FALSE(s.get(Key::CustomPresetsRows[3]));
    s.set(Key::CustomPresetsRows[3], {Value("100.0"), Value("125.0")});
    const auto row = store.arrayForKey("customPresetsBottomRow2");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->at(1), Value("125.0"));
    EXPECT_EQ(s.get(Key::CustomPresetsRows[3]), row);
    store.setString("20.0", "customPresetsTopRow");  // not a list: none
    EXPECT_FALSE(s.get(Key::CustomPresetsRows[0]));
    EXPECT_TRUE(s.has(Key::SelectedCalculator));
    s.remove(Key::SelectedCalculator);
    EXPECT_FALSE(store.hasObject(Key::SelectedCalculator.name));
}

TEST(SettingsSchema, KeysAreUniqueAndKnown) {
    std::set<std::string_view> seen;
    for (std::string_view k : schema::appKeyNames()) {
        EXPECT_TRUE(seen.insert(k).second) << k;
        EXPECT_TRUE(schema::isAppKey(k)) << k;
    }
    EXPECT_TRUE(schema::isAppKey("Calc7PreviousTool"));
    EXPECT_TRUE(schema::isAppKey("nCalc09PreviousCalcSub3"));
    EXPECT_FALSE(schema::isAppKey("CalcPreviousTool"));
    EXPECT_FALSE(schema::isAppKey("Calc7xPreviousTool"));
    EXPECT_FALSE(schema::isAppKey("C1S1TF_1_dVal"));
    // rings only up to each picker's band count
    EXPECT_TRUE(schema::isAppKey("5BandCapacitorCodeRing5"));
    EXPECT_TRUE(schema::isAppKey("4BandInductorCodeRing1"));
    EXPECT_FALSE(schema::isAppKey("4BandInductorCodeRing5"));
    EXPECT_FALSE(schema::isAppKey("4BandResistorCodeRing0"));
    EXPECT_FALSE(schema::isAppKey("5BandInductorCodeRing1"));
    // keys numbered twice or named after a maker
    for (const char* k : {"C15Col2", "C40Col0", "Calc34_3InputState1", "FavoriteToolsForCalc12", "ComponentSearchString21",
                          "MakerSiteNexperia"})
        EXPECT_TRUE(schema::isAppKey(k)) << k;
    for (const char* k : {"CCol2", "C15Col", "C15ColX", "Calc34_InputState1", "FavoriteToolsForCalc", "MakerSite"})
        EXPECT_FALSE(schema::isAppKey(k)) << k;
}

// The families write the names the older program wrote, and read them back.
TEST(SettingsSchema, FamiliesKeepTheirNames) {
    test::TempDataDir dir;
    auto& store = SettingsStore::standard();
    Settings s(store);
    s.set(Key::ListColumn, 19, 2, 7);
    EXPECT_EQ(store.integerForKey("C19Col2"), 7);
    EXPECT_EQ(s.get(Key::ListColumn, 19, 2), 7);
    s.set(Key::Calc34InputState, 5, 1, 1);
    EXPECT_EQ(store.integerForKey("Calc34_5InputState1"), 1);
    s.set(Key::FavoriteTools, 3, Array{Value(0), Value(1)});
    EXPECT_EQ(store.arrayForKey("FavoriteToolsForCalc3")->size(), 2u);
    store.setObject(Value(Array{Value(7)}), "ComponentSearchString19");  // not a text: the fallback
    EXPECT_EQ(s.get(Key::ComponentSearchString, 19), "");
    store.setString("www.example.org", "MakerSiteTI");
    EXPECT_EQ(s.get(Key::MakerSite, "TI"), "www.example.org");
    EXPECT_EQ(s.get(Key::MakerSite, "NXP"), "");
}

// A screen's own keys live under its prefix with their declared type and
// repair; its fields' keys keep what the template wrote, even a value the
// field cannot use.
TEST(SettingsSchema, ScreenKeysUnderThePrefix) {
    test::TempDataDir dir;
    SettingsStore& store = SettingsStore::standard();
    ScreenSettings s("C13S1");
    constexpr schema::ScreenInt picker{{"Picker", 2, 0, 5, true}};
    constexpr schema::ScreenReal level{{"Level", 0.5, true, 0, 1}};
    constexpr schema::ScreenText mark{{"TF_FirstTime", "", schema::kYesNo}};
    EXPECT_EQ(s.get(picker), 2);
    EXPECT_FALSE(s.has(picker));
    s.set(picker, 4);
    EXPECT_EQ(store.objectForKey("C13S1Picker"), Value(4));
    store.setInteger(9, "C13S1Picker");
    EXPECT_EQ(s.get(picker), 5);
    s.set(level, 0.25);
    EXPECT_EQ(store.objectForKey("C13S1Level").type(), Value::Type::Float);
    store.setDouble(std::nan(""), "C13S1Level");
    EXPECT_EQ(s.get(level), 0.5);
    store.setDouble(3, "C13S1Level");
    EXPECT_EQ(s.get(level), 1);
    s.set(mark, "NO");
    EXPECT_EQ(store.stringForKey("C13S1TF_FirstTime"), "NO");
    s.remove(mark);
    EXPECT_FALSE(store.hasObject("C13S1TF_FirstTime"));
    s.set(TemplateKey::US, 3, 2);
    EXPECT_EQ(store.objectForKey("C13S1US_3"), Value(2));
    EXPECT_EQ(s.get(TemplateKey::US, 3), 2);
    EXPECT_EQ(s.get(TemplateKey::US, 4), 0);

    s.set(FieldKey::dVal, 2, "4k7");
    s.set(FieldKey::rVal, 2, std::nan(""));
    s.set(SliderKey::rF, 2, 1e3);
    s.set(SliderKey::SndVal, 2, 7);
    EXPECT_EQ(store.stringForKey("C13S1TF_2_dVal"), "4k7");
    EXPECT_TRUE(std::isnan(s.get(FieldKey::rVal, 2)));
    EXPECT_EQ(store.objectForKey("C13S1SL_2_rF"), Value(1e3));
    EXPECT_FALSE(s.has(FieldKey::rF, 2));
    EXPECT_EQ(store.objectForKey("C13S1SL_2_SndVal"), Value(7));
    EXPECT_EQ(s.get(SliderKey::SndVal, 2), 7);
    EXPECT_EQ(s.get(FieldKey::dUnit, 2), "");
}
