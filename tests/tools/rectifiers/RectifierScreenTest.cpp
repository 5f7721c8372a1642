#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/rectifiers/RectifierScreen.h"
#include "tools/rectifiers/formulas/RectifierFormulas.h"

using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

void expectResults(RectifierScreen* s, std::initializer_list<std::pair<const char*, const char*>> rows) {
    int t = 0;
    for (const auto& [text, unit] : rows) {
        EXPECT_EQ(s->resultTextField(t)->text(), text) << "result " << t;
        EXPECT_EQ(s->resultUnitButton(t)->text(), unit) << "result " << t;
        ++t;
    }
}
}  // namespace

TEST(RectifierScreens, Examples) {
    ScreenHarness h;
    expectResults(h.open<Calc39ViewControllerSub1IPAD>(),
                  {{"11.3", "V"}, {"3.6", "V"}, {"4.35", "V"}, {"35.97", "mA"}, {"129.38", "mW"}});
    expectResults(h.open<Calc39ViewControllerSub2IPAD>(),
                  {{"11.3", "V"}, {"3.6", "V"}, {"2.33", "V"}, {"10.13", "V"}, {"51.36", "mA"}, {"580.41", "mW"}});
    // Full wave: the capacitor recharges twice a period.
    expectResults(h.open<Calc39ViewControllerSub3IPAD>(),
                  {{"10.6", "V"}, {"6.75", "V"}, {"512.57", "mV"}, {"10.34", "V"}, {"22.55", "mA"}, {"239.06", "mW"}});
    expectResults(h.open<Calc39ViewControllerSub4IPAD>(),
                  {{"5.3", "V"}, {"3.37", "V"}, {"256.29", "mV"}, {"5.17", "V"}, {"11.28", "mA"}, {"59.77", "mW"}});
}

TEST(RectifierScreens, BridgeAndCentreTapShareInputsAndUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* ct = h.open<Calc39ViewControllerSub4IPAD>();
    h.clear(ct->textField(3));
    h.type(ct->textField(3), "1");
    ASSERT_TRUE(h.pressKey(ct->textField(3), "kΩ"));
    ct->showUnitSelectorPopover(ct->resultUnitButton(4));
    ct->updateUnitAfterExitFromSelector(4);  // mA
    auto* bridge = h.open<Calc39ViewControllerSub3IPAD>();
    EXPECT_EQ(bridge->textField(3)->text(), "1");
    EXPECT_EQ(bridge->unitButton(3)->text(), "kΩ");
    EXPECT_EQ(bridge->resultTextField(4)->text(), "10.6");  // 10.6 V over 1 kΩ, in mA
    EXPECT_EQ(bridge->resultUnitButton(4)->text(), "mA");
    // The example on one loads the other's inputs too.
    bridge->exampleButtonPressed();
    h.settle();
    auto* back = h.open<Calc39ViewControllerSub4IPAD>();
    EXPECT_EQ(back->textField(3)->text(), "470");
    EXPECT_EQ(back->resultUnitButton(4)->text(), "mA");
    EXPECT_EQ(store().integerForKey("C39S3US_4"), 0);
}

TEST(RectifierScreens, VoltageLetterAndGermanLabels) {
    ScreenHarness h;
    store().setString("U", "VoltageCharacterType");
    auto* s = h.open<Calc39ViewControllerSub2IPAD>();
    EXPECT_TRUE(s->tLabel(0)->text().startsWith("U<sub>OUT"));
    store().setString("V", "VoltageCharacterType");
    s = h.open<Calc39ViewControllerSub2IPAD>();
    EXPECT_TRUE(s->tLabel(3)->text().startsWith("V<sub>DC (with C)"));
}

TEST(RectifierScreens, ZeroLoadAndNoCapacitor) {
    ScreenHarness h;
    auto* s = h.open<Calc39ViewControllerSub1IPAD>();
    h.paste(s->textField(3), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "11.3");
    EXPECT_EQ(s->resultTextField(3)->text(), "∞");
    EXPECT_EQ(s->resultTextField(4)->text(), "∞");  // a short dissipates without bound
    auto* c = h.open<Calc39ViewControllerSub3IPAD>();
    h.paste(c->textField(4), "0");
    // No capacitor: no ripple formula and no "-∞ V" as a DC level.
    EXPECT_EQ(c->resultTextField(2)->text(), "");
    EXPECT_EQ(c->resultTextField(3)->text(), "");
    EXPECT_EQ(c->resultWarning(3), &RectifierFormulas::kRippleAbovePeak);
    EXPECT_FALSE(c->warningLine()->isHidden());
    EXPECT_EQ(c->resultTextField(1)->text(), "6.75");
}

TEST(RectifierScreens, SafetyFactorRowSurvivesExampleAndLoad) {
    ScreenHarness h;
    auto* s = h.open<Calc39ViewControllerSub1IPAD>();
    const QString saved = ohm::test::contract::savedString(*s);
    h.press(s->safetyButton());
    ASSERT_TRUE(s->pickerPopover());
    auto* row = s->pickerPopover()->findChild<QPushButton*>("safetyRow2");
    ASSERT_TRUE(row);
    h.press(row);
    EXPECT_EQ(store().integerForKey("C39S1Picker"), 2);
    s->exampleButtonPressed();
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(s->pickerVal(), 2);
    // A row beyond the list: the first.
    store().setInteger(999, "C39S1Picker");
    auto* again = static_cast<RectifierScreen*>(h.restart());
    EXPECT_EQ(again->pickerVal(), 0);
    EXPECT_EQ(store().integerForKey("C39S1Picker"), 999);
}

TEST(RectifierScreens, SavedCalculationOfOneLoadsOnTheOther) {
    ScreenHarness h;
    auto* bridge = h.open<Calc39ViewControllerSub3IPAD>();
    h.clear(bridge->textField(1));
    h.type(bridge->textField(1), "24");
    bridge->showUnitSelectorPopover(bridge->resultUnitButton(2));
    bridge->updateUnitAfterExitFromSelector(2);  // mV
    const QString saved = ohm::test::contract::savedString(*bridge);
    bridge->exampleButtonPressed();
    h.settle();
    auto* ct = h.open<Calc39ViewControllerSub4IPAD>();
    EXPECT_EQ(ct->textField(1)->text(), "12");
    ct->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(ct->textField(1)->text(), "24");
    EXPECT_EQ(ct->resultTextField(0)->text(), "11.3");  // 24 V / 2 − 0.7 V
    EXPECT_EQ(store().integerForKey("C39S3US_2"), 2);
    auto* back = h.open<Calc39ViewControllerSub3IPAD>();
    EXPECT_EQ(back->resultTextField(0)->text(), "22.6");
}
