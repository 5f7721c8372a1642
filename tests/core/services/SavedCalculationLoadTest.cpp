#include <gtest/gtest.h>

#include "TempDataDir.h"
#include "core/services/ManageStorageString.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/store/SettingsStore.h"

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

std::string snapshot(const std::string& prefix) {
    std::string s;
    const auto tokens = *RetrieveStorageString::getArrayForCalc(prefix);
    for (size_t i = 0; i < tokens.size(); ++i) s += (i ? ";" : "") + tokens[i];
    return s;
}

class SavedCalculationLoad : public ::testing::Test {
protected:
    ohm::test::TempDataDir dir;
};

TEST_F(SavedCalculationLoad, AbsentTextsComeBackAbsent) {
    store().setString("4.7", "C2S1TF_1_dVal");  // the unit and series keys stay absent
    const std::string saved = snapshot("C2S1");
    ASSERT_NE(saved.find("(null)"), std::string::npos);
    store().setString("kΩ", "C2S1TF_1_dUnit");
    store().setString("E24", "C2S1TF_1_EVal1");
    ManageStorageString::setStringForCalc("C2S1", saved, 3);
    EXPECT_EQ(store().stringForKey("C2S1TF_1_dVal"), "4.7");
    for (const char* k : {"C2S1TF_1_dUnit", "C2S1TF_1_EVal1", "C2S1TF_1_TVal", "C2S1TF_2_dVal", "C2S1TF_3_rUnit"})
        EXPECT_FALSE(store().hasObject(k)) << k;
}

// After a load, text typed into a field on a generic keyboard scales by the
// factor of the unit the loaded field shows.
TEST_F(SavedCalculationLoad, TypingFactorFollowsTheLoadedUnit) {
    struct Case {
        const char* unit;
        double factor;
    } cases[] = {{"mV", 0.001}, {"µA", 1e-6}, {"kW", 1000}, {"inch", 0.0254}, {"km/h", 1000.0 / 3600}, {"dBm", 1}, {"%", 1}};
    for (const Case& c : cases) {
        store().setString("500", "C23S1TF_2_dVal");
        store().setString(c.unit, "C23S1TF_2_dUnit");
        const std::string saved = snapshot("C23S1");
        store().setString("V", "C23S1TF_2_dUnit");
        store().setDouble(1.0, "C23S1TF_2_rF");  // the factor of the unit shown before the load
        ManageStorageString::setStringForCalc("C23S1", saved, 4);
        EXPECT_EQ(store().stringForKey("C23S1TF_2_dUnit"), c.unit);
        EXPECT_DOUBLE_EQ(store().doubleForKey("C23S1TF_2_rF"), c.factor) << c.unit;
    }
    // A field saved without a unit keeps the factor it has.
    store().removeObjectForKey("C23S1TF_3_dUnit");
    store().setDouble(0.001, "C23S1TF_3_rF");
    ManageStorageString::setStringForCalc("C23S1", snapshot("C23S1"), 4);
    EXPECT_EQ(store().doubleForKey("C23S1TF_3_rF"), 0.001);
}

}  // namespace
