#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>

#include <functional>

#include "ScreenHarness.h"
#include "core/services/ManageStorageString.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/transistor/SwitchScreen.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
QString result(CalculatorScreen* s, int t) {
    return s->resultTextField(t)->text() + (s->resultUnitButton(t) ? " " + s->resultUnitButton(t)->text() : QString());
}
QString u8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(TransistorSwitchScreens, ExamplesDiagramAndSafetyFactor) {
    struct Case { Make make; const char* prefix; const char* rb; const char* rbDrawn; const char* rbeDrawn; };
    const Case cases[] = {
        {make<Calc8ViewControllerSub2IPAD>(), "C8S2", "860.0 Ω", "820.00 Ω", "8.20 kΩ"},
        {make<Calc8ViewControllerSub3IPAD>(), "C8S3", "820.0 Ω", "680.00 Ω", "6.80 kΩ"},
    };
    for (const auto& c : cases) {
        for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
            ScreenHarness h(mode);
            auto* s = static_cast<SwitchScreen*>(h.openWith(c.make));
            EXPECT_EQ(result(s, 0), "120.0 mA");
            EXPECT_EQ(result(s, 1), u8(c.rb));
            EXPECT_EQ(result(s, 3), "1.37 W");
            EXPECT_EQ(result(s, 4), "240.0 mA");
            EXPECT_EQ(result(s, 5), "72.0 mW");
            EXPECT_TRUE(s->resultTextField(6)->text().startsWith("24.0"));
            EXPECT_TRUE(s->resultTextField(7)->text().startsWith("120.0"));
            EXPECT_EQ(s->errorLabel()->text(), "   ");
            EXPECT_EQ(s->rLabel(0)->text(), u8(c.rbDrawn));
            EXPECT_EQ(s->rLabel(1)->text(), u8(c.rbeDrawn));
            EXPECT_EQ(s->rLabel(2)->text(), u8("100.00 Ω"));
            EXPECT_EQ(s->annotation(0)->text(), "12.00V");
            EXPECT_EQ(s->annotation(1)->text(), "5.00mA");
            EXPECT_EQ(s->annotation(5)->text(), "120.00mA");
            EXPECT_EQ(s->safetyFactorButton()->text(), "Safety Factor: 2.0");
        }
        ScreenHarness h;
        auto* s = static_cast<SwitchScreen*>(h.openWith(c.make));
        h.press(s->safetyFactorButton());
        EXPECT_EQ(s->safetyFactorButton()->text(), "Safety Factor: 1.5");
        EXPECT_EQ(result(s, 4), "180.0 mA");
        h.press(s->switchE12());
        EXPECT_EQ(store().stringForKey(std::string(c.prefix) + "SwitchSetting").value_or(""), "OFF");
        EXPECT_EQ(s->rLabel(0)->text(), u8(c.rb).replace(".0 ", ".00 "));
        // The switches and the factor stay out of the example and of restarts.
        s->exampleButtonPressed();
        s = static_cast<SwitchScreen*>(h.restart());
        EXPECT_FALSE(s->switchE12()->isChecked());
        EXPECT_DOUBLE_EQ(s->safetyFactor(), 1.5);
    }
}

TEST(TransistorSwitchScreens, WarningsAndDamagedInputs) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub2IPAD>();
    h.clear(s->textField(5));
    h.type(s->textField(5), "1.01");
    EXPECT_EQ(s->errorLabel()->text(), "Error: Realistic Ube values are in the range of 0.6 - 0.7V!  ");
    h.clear(s->textField(3));
    h.type(s->textField(3), "0");
    for (int t : {1, 2, 6, 7}) EXPECT_EQ(s->resultTextField(t)->text(), u8("–")) << t;
    EXPECT_EQ(s->rLabel(0)->text(), u8("–"));
    h.clear(s->textField(2));
    h.type(s->textField(2), "0");
    for (int t : {0, 3, 4, 5}) EXPECT_EQ(s->resultTextField(t)->text(), u8("–")) << t;
    for (int tag = 0; tag < 3; ++tag) EXPECT_FALSE(s->rLabel(tag)->text().contains("inf")) << tag;
    for (int tag = 0; tag < 6; ++tag) EXPECT_FALSE(s->annotation(tag)->text().contains("nan")) << tag;
}

// The screen agrees with itself: the load power is the shown IC through the
// load's VSS - VCE, and a base drive below VBE gives no base resistors.
TEST(TransistorSwitchScreens, OneCollectorCurrentAndNoResistorsBelowVbe) {
    for (const Make& make : {make<Calc8ViewControllerSub2IPAD>(), make<Calc8ViewControllerSub3IPAD>()}) {
        ScreenHarness h;
        auto* s = static_cast<SwitchScreen*>(h.openWith(make));
        h.clear(s->textField(6));
        h.type(s->textField(6), "2");
        EXPECT_EQ(result(s, 0), "120.0 mA");
        EXPECT_EQ(result(s, 3), "1.2 W");
        EXPECT_EQ(result(s, 5), "240.0 mW");
        h.clear(s->textField(4));
        h.type(s->textField(4), "0.5");
        EXPECT_TRUE(s->errorLabel()->text().contains("Ube cannot be higher than Usw!"));
        for (int t : {1, 2}) EXPECT_EQ(s->resultTextField(t)->text(), u8("–")) << t;
        for (int tag : {0, 1}) EXPECT_EQ(s->rLabel(tag)->text(), u8("–")) << tag;
        EXPECT_EQ(result(s, 0), "120.0 mA");
    }
}

TEST(TransistorSwitchScreens, SavedCalculationKeepsTheBaseCurrentUnit) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub2IPAD>();
    // IB (max) as 500 µA instead of 5 mA, and mA for the rated current.
    store().setString("500", "C8S2TF_3_dVal");
    store().setString("µA", "C8S2TF_3_dUnit");
    store().setDouble(5e-4, "C8S2TF_3_rVal");
    store().setDouble(1e-6, "C8S2TF_3_rF");
    store().setInteger(4, "C8S2US_4");
    std::string saved;
    for (const auto& token : ManageStorageString::getArrayForCalc("C8S2", 6, nullptr, 6)) saved += token + ";";
    saved.pop_back();
    s->exampleButtonPressed();
    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->textField(3)->text(), "500");
    EXPECT_EQ(s->unitButton(3)->text(), u8("µA"));
    // The unit buttons flash after a load; the stored id is what counts.
    EXPECT_EQ(store().integerForKey("C8S2US_4"), 4);
    EXPECT_EQ(s->resultTextField(4)->text(), "240.0");
    EXPECT_TRUE(s->resultTextField(6)->text().startsWith("240.0"));
}

// The resistors drawn follow their values there and back, the load as typed.
TEST(TransistorSwitchScreens, TheDrawnLoadFollowsItsValue) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub2IPAD>();
    for (const auto& [typed, drawn] : std::vector<std::pair<const char*, const char*>>{
             {"47", "47.00 Ω"}, {"4700", "4.70 kΩ"}, {"100", "100.00 Ω"}}) {
        h.clear(s->textField(2));
        h.type(s->textField(2), typed);
        EXPECT_EQ(s->rLabel(2)->text(), u8(drawn)) << typed;
    }
}
