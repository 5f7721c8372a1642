#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "TempDataDir.h"
#include "core/services/ApplyGlobalSetting.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/store/SettingsStore.h"
#include "CatalogCoverage.h"

using ohm::Value;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

TEST(ToolHasSubtools, Counts) {
    for (int g = 1; g <= 40; ++g) EXPECT_EQ(ToolHasSubtools::nrOfToolsForCalc(g), ohm::ToolGroups::subtoolCount(g)) << g;
    for (int g : {0, 41, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(ToolHasSubtools::nrOfToolsForCalc(g), 0);
}

class ApplyGlobalSettingTest : public ::testing::Test {
protected:
    ohm::test::TempDataDir dir;
};

// A field as its screen leaves it: its unit, and the series and tolerance
// keys only where its keyboard has those pages.
void storeField(const std::string& prefix, int k, const char* dUnit, const char* eVal1, const char* tVal,
                int position = 0) {
    const std::string tf = prefix + "TF_" + std::to_string(k) + "_";
    const std::string sl = prefix + "SL_" + std::to_string(k) + "_";
    store().setString(dUnit, tf + "dUnit");
    if (eVal1) {
        store().setString(eVal1, tf + "EVal1");
        store().setDouble(std::string(eVal1) == "0.1" ? 89.0 : 11.0, sl + "MaxVal");
        store().setInteger(position, sl + "SndVal");
    }
    if (tVal) {
        store().setString(tVal, tf + "TVal");
        store().setDouble(0.01, tf + "TrVal");
    }
}

TEST_F(ApplyGlobalSettingTest, SeriesReachesOnlyFieldsWithAnEPage) {
    storeField("C2S1", 1, "kΩ", "E12", nullptr, 11);  // resistance
    storeField("C2S1", 2, "nF", "0.1", nullptr, 40);  // capacitance on the step list
    storeField("C2S1", 3, "MHz", "0.1", nullptr, 40); // frequency: decades only
    storeField("C38S6", 6, "µH", "E96", nullptr, 95);
    storeField("C23S1", 1, "mV", "0.1", "1%", 7);     // voltage
    storeField("C23S1", 2, "mA", nullptr, nullptr);   // generic keyboard
    storeField("C1S21", 1, "Ω", "E6", nullptr, 3);    // not visited
    const size_t keys = store().allKeys().size();

    EXPECT_FALSE(ApplyGlobalSetting::setGobalESeries("E6"));
    struct Case { const char* key; Value value; } cases[] = {
        {"C2S1TF_1_EVal1", "E6"},  {"C2S1SL_1_MaxVal", 5.0},  {"C2S1SL_1_SndVal", 5},
        {"C2S1TF_2_EVal1", "E6"},  {"C2S1SL_2_MaxVal", 5.0},  {"C2S1SL_2_SndVal", 5},
        {"C2S1TF_3_EVal1", "0.1"}, {"C2S1SL_3_MaxVal", 89.0}, {"C2S1SL_3_SndVal", 40},
        {"C38S6TF_6_EVal1", "E6"}, {"C38S6SL_6_SndVal", 5},
        {"C23S1TF_1_EVal1", "0.1"}, {"C23S1SL_1_MaxVal", 89.0}, {"C23S1SL_1_SndVal", 7},
        {"C1S21TF_1_EVal1", "E6"}, {"C1S21SL_1_SndVal", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(store().objectForKey(c.key), c.value) << c.key;
    EXPECT_EQ(store().allKeys().size(), keys);  // nothing written where nothing was
    EXPECT_FALSE(store().hasObject("C23S1TF_2_EVal1"));

    EXPECT_FALSE(ApplyGlobalSetting::setGobalESeries("E24"));
    EXPECT_EQ(store().objectForKey("C2S1SL_1_SndVal"), Value(5));  // within 0..23 already
    dir.reopen();
    EXPECT_EQ(store().doubleForKey("C38S6SL_6_MaxVal"), 23.0);
    EXPECT_EQ(store().stringForKey("C2S1TF_2_EVal1"), "E24");
}

TEST_F(ApplyGlobalSettingTest, SeriesMaximumPerSeries) {
    storeField("C38S6", 6, "Ω", "E12", nullptr);
    for (auto [series, max] : {std::pair{"E6", 5.0}, {"E12", 11.0}, {"E48", 47.0}, {"E96", 95.0}}) {
        ApplyGlobalSetting::setGobalESeries(series);
        EXPECT_EQ(store().doubleForKey("C38S6SL_6_MaxVal"), max) << series;
    }
}

TEST_F(ApplyGlobalSettingTest, TolerancesReachOnlyPagesThatOfferThem) {
    storeField("C23S3", 1, "kΩ", "E12", "1%");
    storeField("C23S3", 2, "pF", "E12", "1%");   // capacitance: 0.5% to 20%
    storeField("C23S3", 3, "mV", "0.1", "1%");   // voltage: 0.05% to 1%
    storeField("C23S3", 4, "mH", "E12", "1%");
    storeField("C23S3", 5, "nF", "E12", nullptr);  // no tolerance page
    struct Case { const char* tolerance; double fraction; bool r, c, v, l; } cases[] = {
        {"0.05%", 0.0005, true, false, true, true},
        {"0.25%", 0.0025, true, false, true, true},
        {"0.5%", 0.005, true, true, true, true},
        {"5%", 0.05, true, true, false, true},
        {"20%", 0.2, true, true, false, true},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= 4; ++k) store().setString("x", "C23S3TF_" + std::to_string(k) + "_TVal");
        ApplyGlobalSetting::setGobalTolerances(c.tolerance);
        const bool expected[] = {c.r, c.c, c.v, c.l};
        for (int k = 1; k <= 4; ++k) {
            const std::string tf = "C23S3TF_" + std::to_string(k) + "_";
            EXPECT_EQ(store().stringForKey(tf + "TVal"), expected[k - 1] ? c.tolerance : "x") << c.tolerance << k;
            if (expected[k - 1]) {
                EXPECT_EQ(store().doubleForKey(tf + "TrVal"), c.fraction) << c.tolerance << k;
            }
        }
        EXPECT_FALSE(store().hasObject("C23S3TF_5_TVal"));
    }
}

TEST_F(ApplyGlobalSettingTest, OtherTextsChangeNothing) {
    for (const char* s : {"0.1", "E3", "e12", "E12 ", "", "E192"}) EXPECT_FALSE(ApplyGlobalSetting::setGobalESeries(s));
    for (const char* t : {"5", "5 %", "3%", "", "0.050%"}) EXPECT_FALSE(ApplyGlobalSetting::setGobalTolerances(t));
    EXPECT_TRUE(store().allKeys().empty());
}

}  // namespace
