#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "TempDataDir.h"
#include "core/services/ApplyGlobalSetting.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/store/SettingsStore.h"

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

size_t keysEndingWith(const std::string& suffix) {
    size_t n = 0;
    for (const std::string& k : store().allKeys())
        if (k.size() >= suffix.size() && k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0) ++n;
    return n;
}

TEST(ToolHasSubtools, Counts) {
    int total = 0;
    for (int g = 1; g <= 40; ++g) total += ToolHasSubtools::nrOfToolsForCalc(g);
    EXPECT_EQ(total, 212);
    EXPECT_EQ(ToolHasSubtools::nrOfToolsForCalc(1), 19);
    EXPECT_EQ(ToolHasSubtools::nrOfToolsForCalc(24), 10);
    EXPECT_EQ(ToolHasSubtools::nrOfToolsForCalc(40), 1);
    for (int g : {0, 41, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(ToolHasSubtools::nrOfToolsForCalc(g), 0);
}

class ApplyGlobalSettingTest : public ::testing::Test {
protected:
    ohm::test::TempDataDir dir;
};

TEST_F(ApplyGlobalSettingTest, SeriesReachesEveryLaidOutField) {
    store().setString("E6", "C1S21TF_1_EVal1");
    EXPECT_FALSE(ApplyGlobalSetting::setGobalESeries("E24"));
    EXPECT_EQ(keysEndingWith("_MaxVal"), 422u);  // one per field visited
    EXPECT_EQ(keysEndingWith("_EVal1"), 423u);   // and the one set before
    EXPECT_EQ(store().stringForKey("C2S1TF_3_EVal1"), "E24");
    EXPECT_EQ(store().doubleForKey("C2S1SL_3_MaxVal"), 23.0);
    EXPECT_EQ(store().stringForKey("C24S11TF_1_EVal1"), "E24");
    EXPECT_EQ(store().stringForKey("C1S20TF_4_EVal1"), "E24");
    // Beyond the visited numbers, and beyond a layout's field count, nothing is written.
    EXPECT_EQ(store().stringForKey("C1S21TF_1_EVal1"), "E6");
    EXPECT_FALSE(store().hasObject("C1S26TF_1_EVal1"));
    EXPECT_FALSE(store().hasObject("C2S1TF_4_EVal1"));
    EXPECT_FALSE(store().hasObject("C10S7TF_1_EVal1"));

    dir.reopen();
    EXPECT_EQ(store().doubleForKey("C39S3SL_5_MaxVal"), 23.0);
}

TEST_F(ApplyGlobalSettingTest, SeriesMaximumPerSeries) {
    for (auto [series, max] : {std::pair{"E6", 5.0}, {"E12", 11.0}, {"E48", 47.0}, {"E96", 95.0}}) {
        ApplyGlobalSetting::setGobalESeries(series);
        EXPECT_EQ(store().doubleForKey("C38S6SL_6_MaxVal"), max) << series;
    }
}

TEST_F(ApplyGlobalSettingTest, TolerancesWriteTextAndFraction) {
    for (auto [text, fraction] : {std::pair{"0.05%", 0.0005}, {"0.25%", 0.0025}, {"5%", 0.05}, {"20%", 0.2}}) {
        ApplyGlobalSetting::setGobalTolerances(text);
        EXPECT_EQ(store().stringForKey("C23S3TF_2_TVal"), text);
        EXPECT_EQ(store().doubleForKey("C23S3TF_2_TrVal"), fraction) << text;
    }
    EXPECT_EQ(keysEndingWith("_TVal"), 422u);
    EXPECT_EQ(keysEndingWith("_TrVal"), 422u);
}

TEST_F(ApplyGlobalSettingTest, OtherTextsChangeNothing) {
    for (const char* s : {"0.1", "E3", "e12", "E12 ", "", "E192"}) EXPECT_FALSE(ApplyGlobalSetting::setGobalESeries(s));
    for (const char* t : {"5", "5 %", "3%", "", "0.050%"}) EXPECT_FALSE(ApplyGlobalSetting::setGobalTolerances(t));
    EXPECT_TRUE(store().allKeys().empty());
}

}  // namespace
