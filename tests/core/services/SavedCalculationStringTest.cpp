#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "TempDataDir.h"
#include "core/services/ManageStorageString.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/store/SettingsStore.h"

namespace {

using ohm::SettingsStore;
using ohm::Value;

SettingsStore& store() { return SettingsStore::standard(); }

std::string join(const std::vector<std::string>& tokens) {
    std::string s;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i) s += ';';
        s += tokens[i];
    }
    return s;
}

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = s.find(';', start)) != std::string::npos; start = end + 1)
        out.push_back(s.substr(start, end - start));
    out.push_back(s.substr(start));
    return out;
}

std::string snapshot(const std::string& prefix) {
    auto tokens = RetrieveStorageString::getArrayForCalc(prefix);
    EXPECT_TRUE(tokens.has_value()) << prefix;
    return tokens ? join(*tokens) : std::string();
}

const char* const kTextSlots[] = {"TF_%_dVal", "TF_%_dUnit", "TF_%_rUnit", "TF_%_EVal1", "TF_%_EVal2", "TF_%_TVal"};
const char* const kDoubleSlots[] = {"TF_%_rVal", "SL_%_MinVal", "SL_%_MaxVal", "SL_%_dF", "SL_%_rF", "TF_%_TrVal"};

std::string key(const std::string& prefix, const char* slot, int field) {
    std::string s = slot;
    s.replace(s.find('%'), 1, std::to_string(field));
    return prefix + s;
}

// Every key of a prefix's snapshot with a distinct value, derived from `seed`.
std::map<std::string, Value> distinctValues(const std::string& prefix, int seed) {
    const StorageLayout* layout = RetrieveStorageString::layoutForCalc(prefix);
    std::map<std::string, Value> v;
    for (int i = 1; i <= layout->textFields; ++i) {
        int n = 0;
        for (const char* slot : kTextSlots)
            v[key(prefix, slot, i)] = Value("s" + std::to_string(seed) + "f" + std::to_string(i) + "n" + std::to_string(n++));
        for (const char* slot : kDoubleSlots)
            v[key(prefix, slot, i)] = Value(seed * 1000.0 + i * 10 + (n++) + 0.125);
        v[key(prefix, "SL_%_SndVal", i)] = Value(seed * 100 + i);
    }
    int n = 0;
    for (const StorageCustomValue& cv : layout->customValues) {
        ++n;
        if (cv.type == "INT") v[prefix + cv.suffix] = Value(seed * 10 + n);
        if (cv.type == "DBL") v[prefix + cv.suffix] = Value(seed * 0.5 + n);
        if (cv.type == "FLT") v[prefix + cv.suffix] = Value(static_cast<float>(seed * 0.1 + n));
        if (cv.type == "BOO") v[prefix + cv.suffix] = Value(seed % 2 == 1);
    }
    for (int k = 0; k < layout->unitSelectors; ++k)
        v[prefix + "US_" + std::to_string(k)] = Value(seed * 10 + k);
    return v;
}

void storeAll(const std::map<std::string, Value>& values) {
    ohm::BatchWrite batch;
    for (const auto& [k, v] : values) store().setObject(v, k);
}

class SavedCalculationString : public ::testing::Test {
protected:
    ohm::test::TempDataDir dir;
};

// Writing and reading back restores every captured key under each kind of layout.
TEST_F(SavedCalculationString, RoundTripRestoresEveryKey) {
    for (const char* prefix : {"C2S1", "C23S3", "C3S8", "C1S3", "C10S8", "C28S1"}) {
        SCOPED_TRACE(prefix);
        const auto original = distinctValues(prefix, 1);
        storeAll(original);
        const std::string saved = snapshot(prefix);
        ASSERT_EQ(saved.back(), ';');
        storeAll(distinctValues(prefix, 2));
        ManageStorageString::setStringForCalc(prefix, saved, RetrieveStorageString::numberOfTxtFieldsForCalc(prefix));
        for (const auto& [k, v] : original)
            EXPECT_EQ(store().objectForKey(k), v) << k;
    }
}

TEST_F(SavedCalculationString, ValueTextsFollowTheirTypes) {
    store().setString("6.8", "C2S1TF_1_dVal");
    store().setDouble(6.8e-8, "C2S1TF_1_rVal");
    store().setDouble(4700, "C2S1SL_1_MaxVal");
    store().setDouble(-7.9, "C2S1SL_1_SndVal");  // position is truncated toward zero
    store().setInteger(3, "C2S1US_2");
    const auto t = *RetrieveStorageString::getArrayForCalc("C2S1");
    ASSERT_EQ(t.size(), 1 + 3 * 14 + 1 + 1 + 4 + 2 + 1u);
    EXPECT_EQ(t[0], "C2S1");
    EXPECT_EQ(t[1], "TEXTFIELD1");
    EXPECT_EQ(t[2], "6.8");
    EXPECT_EQ(t[3], "(null)");  // absent text
    EXPECT_EQ(t[4], "6.8e-08");
    EXPECT_EQ(t[9], "4700");
    EXPECT_EQ(t[14], "-7");
    EXPECT_EQ(t[15], "TEXTFIELD2");
    EXPECT_EQ(t[16], "(null)");
    EXPECT_EQ(t[17], "(null)");
    EXPECT_EQ(t[18], "0");  // absent number
    EXPECT_EQ(t[43], "CUSTOMVALUES");
    EXPECT_EQ(t[44], "UNITSELECTORS");
    EXPECT_EQ(t[47], "3");
    EXPECT_EQ(t[49], "VERSION");
    EXPECT_EQ(t[50], "V1.0");
    EXPECT_EQ(t[51], "");
}

TEST_F(SavedCalculationString, LayoutWithoutTextFields) {
    store().setFloat(2.5f, "C10S7SL_1_SndVal");
    EXPECT_EQ(snapshot("C10S7"), "C10S7;CUSTOMVALUES;FLT;SL_1_SndVal;2.5;UNITSELECTORS;VERSION;V1.0;");
    store().setFloat(0.0f, "C10S7SL_1_SndVal");
    ManageStorageString::setStringForCalc("C10S7", "C10S7;CUSTOMVALUES;FLT;SL_1_SndVal;0.1;UNITSELECTORS;VERSION;V1.0;", 0);
    EXPECT_EQ(store().floatForKey("C10S7SL_1_SndVal"), 0.1f);
}

TEST_F(SavedCalculationString, ATextHoldingTheSeparatorCannotShiftTheTokens) {
    storeAll(distinctValues("C2S1", 1));
    store().setString("4;7", "C2S1TF_1_dVal");
    const std::string saved = snapshot("C2S1");
    store().setString("x", "C2S1TF_1_dVal");
    ManageStorageString::setStringForCalc("C2S1", saved, 3);
    EXPECT_EQ(store().stringForKey("C2S1TF_1_dVal"), "47");
    EXPECT_EQ(store().objectForKey("C2S1US_3"), distinctValues("C2S1", 1).at("C2S1US_3"));
}

TEST_F(SavedCalculationString, ReaderWritesOnlyTheFieldsAndSelectorsItHas) {
    // A string with fields 1..5 read for six fields: field 6 keeps its keys.
    storeAll(distinctValues("C1S25", 1));
    store().setString("keep", "C1S25TF_6_dVal");
    ManageStorageString::setStringForCalc("C1S25", snapshot("C1S25"), 6);
    EXPECT_EQ(store().stringForKey("C1S25TF_5_dVal"), "s1f5n0");
    EXPECT_EQ(store().stringForKey("C1S25TF_6_dVal"), "keep");

    // Three unit selectors: exactly US_0..US_2, nothing after them.
    ManageStorageString::setStringForCalc("C3S1", "C3S1;CUSTOMVALUES;UNITSELECTORS;1;2;3;VERSION;V1.0;", 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(store().integerForKey("C3S1US_" + std::to_string(k)), k + 1);
    EXPECT_FALSE(store().hasObject("C3S1US_3"));
    // No unit selectors in the layout: none written.
    ManageStorageString::setStringForCalc("C2S7", "C2S7;CUSTOMVALUES;UNITSELECTORS;VERSION;V1.0;", 3);
    EXPECT_FALSE(store().hasObject("C2S7US_0"));
}

TEST_F(SavedCalculationString, SnapshotAppliesUnderTheCallersPrefix) {
    storeAll(distinctValues("C39S3", 1));
    const std::string saved = snapshot("C39S3");
    storeAll(distinctValues("C39S3", 2));
    ManageStorageString::setStringForCalc("C39S3", saved, 5);
    for (const auto& [k, v] : distinctValues("C39S3", 1)) EXPECT_EQ(store().objectForKey(k), v) << k;
}

TEST_F(SavedCalculationString, CustomValuesNotInTheLayoutAreNotWritten) {
    ManageStorageString::setStringForCalc(
        "C23S3", "C23S3;CUSTOMVALUES;INT;Picker;4;INT;TF_1_rVal;9;DBL;Picker;2.5;XYZ;Other;1;BOO;SwitchState;abc;UNITSELECTORS;VERSION;V1.0;", 5);
    EXPECT_EQ(store().objectForKey("C23S3Picker"), Value(4));
    EXPECT_FALSE(store().hasObject("C23S3TF_1_rVal"));
    EXPECT_FALSE(store().hasObject("C23S3Other"));
    EXPECT_FALSE(store().hasObject("C23S3SwitchState"));  // not a number
}

// Any damage to a saved string leaves every key either as it was or as the
// intact string would have set it, and creates no other key.
TEST_F(SavedCalculationString, DamagedStringsNeverWriteAWrongValue) {
    const std::string prefix = "C23S3";
    const auto good = distinctValues(prefix, 1);
    const auto before = distinctValues(prefix, 2);
    storeAll(good);
    // The reader also restores each written field's typing factor; keep its key in the set.
    for (int k = 1; k <= 5; ++k) store().setDouble(1.0, key(prefix, "TF_%_rF", k));
    const std::string saved = snapshot(prefix);
    const auto tokens = split(saved);

    std::vector<std::string> damaged;
    for (size_t len = 0; len <= saved.size(); ++len) damaged.push_back(saved.substr(0, len));
    for (size_t k = 0; k < tokens.size(); ++k) {
        auto fewer = tokens;
        fewer.erase(fewer.begin() + static_cast<long>(k));
        damaged.push_back(join(fewer));
        auto more = tokens;
        more.insert(more.begin() + static_cast<long>(k), "");
        damaged.push_back(join(more));
        auto twice = tokens;
        twice.insert(twice.begin() + static_cast<long>(k), tokens[k]);
        damaged.push_back(join(twice));
    }
    for (const char* junk : {";;;;;;;;", "TEXTFIELD1", "TEXTFIELD1;;;;;;;;;;;;;;;", "TEXTFIELD2147483647;x",
                             "TEXTFIELD99999999999;1", "VERSION;UNITSELECTORS;1;2;3", "CUSTOMVALUES;INT",
                             "CUSTOMVALUES;INT;Picker;UNITSELECTORS", "\xff\xfe;garbage"})
        damaged.push_back(junk);

    const auto keysBefore = [&] {
        auto all = store().allKeys();
        return std::set<std::string>(all.begin(), all.end());
    }();
    for (const std::string& s : damaged) {
        storeAll(before);
        ManageStorageString::setStringForCalc(prefix, s, 5);
        for (const auto& [k, v] : good) {
            const Value now = store().objectForKey(k);
            ASSERT_TRUE(now == v || now == before.at(k)) << "key " << k << " after applying \"" << s << "\"";
        }
        auto all = store().allKeys();
        ASSERT_EQ(std::set<std::string>(all.begin(), all.end()), keysBefore) << s;
    }
}

TEST_F(SavedCalculationString, ManyFieldsAskedForDoNotStall) {
    ManageStorageString::setStringForCalc("C2S1", snapshot("C2S1"), INT32_MAX);
    ManageStorageString::setStringForCalc("C2S1", snapshot("C2S1"), -5);
    SUCCEED();
}

TEST(SavedCalculationLayout, Table) {
    struct Row {
        const char* prefix;
        int fields;
        size_t customs;
        int units;
    };
    for (const Row& r : std::initializer_list<Row>{{"C1S1", 2, 1, 5}, {"C1S3", 3, 4, 7}, {"C10S7", 0, 1, 0},
                                                    {"C32S3", 0, 1, 5}, {"C26S1", 9, 3, 4}, {"C8S4", 7, 0, 11},
                                                    {"C39S2", 5, 0, 6}, {"C39S3", 5, 0, 6}, {"C24S11", 1, 0, 0}}) {
        const StorageLayout* l = RetrieveStorageString::layoutForCalc(r.prefix);
        ASSERT_NE(l, nullptr) << r.prefix;
        EXPECT_EQ(l->textFields, r.fields) << r.prefix;
        EXPECT_EQ(l->customValues.size(), r.customs) << r.prefix;
        EXPECT_EQ(l->unitSelectors, r.units) << r.prefix;
        EXPECT_EQ(RetrieveStorageString::numberOfTxtFieldsForCalc(r.prefix), r.fields);
    }
    for (const char* none : {"c2s1", "C2s1", "C32S6", "C24S10", "C9S1", "", "C2S1 "}) {
        EXPECT_EQ(RetrieveStorageString::layoutForCalc(none), nullptr) << none;
        EXPECT_EQ(RetrieveStorageString::numberOfTxtFieldsForCalc(none), 0);
        EXPECT_FALSE(RetrieveStorageString::getArrayForCalc(none).has_value());
    }
    EXPECT_EQ(RetrieveStorageString::arrHlpWithStrA("INT", "Picker"), (StorageCustomValues{{"INT", "Picker"}}));
}

}  // namespace
