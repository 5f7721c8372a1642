#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "RlcTestSupport.h"
#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/rlc/RlcScreens.h"

using ohm::test::ScreenHarness;

using namespace rlctest;

namespace {
TwoPartScreen* open(ScreenHarness& h, const Make& m) { return static_cast<TwoPartScreen*>(h.openWith(m)); }
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
}  // namespace

// The examples, with every angle the impedance's: the parallel RC is
// capacitive (negative), the parallel RL inductive (positive).
TEST(RcRlScreens, FirstVisitShowsTheExample) {
    struct Case { Make make; Shown results; const char* labels[3]; };
    const Case cases[] = {
        {make<Calc2ViewControllerSub1IPAD>(),
         {{"33.08", "Ω"}, {"2.34", "Ω"}, {"70.92", "kHz"}, {"2.24", "µs"}, {"-4.06", ""}},
         {"33 Ω", "f = 1 MHz", "68 nF"}},
        {make<Calc2ViewControllerSub2IPAD>(),
         {{"33.0", "Ω"}, {"2.34", "kΩ"}, {"70.92", "kHz"}, {"2.24", "µs"}, {"-0.808", ""}},
         {"33 Ω", "f = 1 kHz", "68 nF"}},
        {make<Calc2ViewControllerSub3IPAD>(),
         {{"33.0", "Ω"}, {"295.31", "mΩ"}, {"111.75", "kHz"}, {"1.42", "µs"}, {"0.513", ""}},
         {"33 Ω", "f = 1 kHz", "47 µH"}},
        {make<Calc2ViewControllerSub4IPAD>(),
         {{"32.8", "Ω"}, {"295.31", "Ω"}, {"111.75", "kHz"}, {"1.42", "µs"}, {"6.38", ""}},
         {"33 Ω", "f = 1 MHz", "47 µH"}},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = open(h, c.make);
        expectResults(s, c.results);
        for (int tag = 0; tag < 3; ++tag)
            EXPECT_EQ(s->rLabel(tag)->text(), QString::fromUtf8(c.labels[tag])) << s->prefix().toStdString();
        // The base unit is stored, and the example's E12 thumbs sit on 3.3 and 6.8 or 4.7.
        EXPECT_EQ(h.storedText(s->prefix() + "TF_2_rUnit"), s->prefix() < "C2S3" ? "F" : "H");
        EXPECT_EQ(h.storedText(s->prefix() + "SL_1_SndVal"), "6");
        EXPECT_EQ(h.storedText(s->prefix() + "SL_2_SndVal"), s->prefix() < "C2S3" ? "10" : "8");
        // The preferred tolerance goes with R and C or L, not with f.
        EXPECT_EQ(h.storedText(s->prefix() + "TF_1_TVal"), "5%");
        EXPECT_DOUBLE_EQ(h.storedDouble(s->prefix() + "TF_2_TrVal"), 0.05);
        EXPECT_FALSE(h.stored(s->prefix() + "TF_3_TVal"));
    }
}

TEST(RcRlScreens, EmptyFieldsGiveLimitsAndNeverNaN) {
    ScreenHarness h;
    auto* rc = open(h, make<Calc2ViewControllerSub1IPAD>());
    h.paste(rc->textField(1), "0");
    expectResults(rc, {{"2.34", "Ω"}, {"2.34", "Ω"}, {"∞", "Hz"}, {"0.0", "s"}, {"-90.0", ""}});

    // R = L = 0: fc, tau and the angle are undefined: empty, on the base unit.
    auto* rl = open(h, make<Calc2ViewControllerSub3IPAD>());
    h.paste(rl->textField(1), "0");
    h.paste(rl->textField(2), "0");
    expectResults(rl, {{"0.0", "Ω"}, {"0.0", "Ω"}, {"", "Hz"}, {"", "s"}, {"", ""}});

    // The parallel RL shorted by an inductor of no reactance: +90, never -0.0.
    auto* rlp = open(h, make<Calc2ViewControllerSub4IPAD>());
    h.paste(rlp->textField(3), "0");
    EXPECT_EQ(rlp->resultTextField(4)->text(), "90.0");
    auto* rcp = open(h, make<Calc2ViewControllerSub2IPAD>());
    h.paste(rcp->textField(1), "0");
    EXPECT_EQ(rcp->resultTextField(4)->text(), "0.0");
}

TEST(RcRlScreens, TouchKeyboardSlidersAndResultUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc2ViewControllerSub2IPAD>());
    // f on its step list: decade 10-100 in kHz, the last step is 99 kHz.
    h.press(s->EButton(3));
    ASSERT_TRUE(h.pressKey(s->textField(3), "10-100"));
    h.moveSlider(s->slider(3), 89);
    EXPECT_EQ(s->textField(3)->text(), "99");
    EXPECT_DOUBLE_EQ(s->value(3), 99000);
    EXPECT_EQ(s->rLabel(1)->text(), "f = 99 kHz");
    // fc and tau do not depend on f.
    EXPECT_EQ(s->resultTextField(2)->text(), "70.92");
    // A result unit: Xc in Ω, then back to Auto.
    h.press(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(2);
    EXPECT_EQ(store().integerForKey("C2S2US_1"), 2);
    EXPECT_EQ(s->resultUnitButton(1)->text(), "Ω");
    const QString xc = s->resultTextField(1)->text();
    s = static_cast<TwoPartScreen*>(h.restart());
    EXPECT_EQ(s->resultTextField(1)->text(), xc);
    EXPECT_EQ(s->textField(3)->text(), "99");
    h.press(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(0);
    EXPECT_EQ(s->resultUnitButton(1)->text(), "Ω");
    EXPECT_EQ(s->resultTextField(1)->text(), "23.64");
}

// R saved in kΩ, switched to Ω, loaded back; a keystroke elsewhere then
// keeps the loaded R.
TEST(RcRlScreens, SavedCalculationRoundTripAcrossUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc2ViewControllerSub3IPAD>());
    h.clear(s->textField(1));
    h.type(s->textField(1), "4.7");
    ASSERT_TRUE(h.pressKey(s->textField(1), "kΩ"));
    ASSERT_DOUBLE_EQ(s->value(1), 4700);
    h.press(s->resultUnitButton(3));
    s->updateUnitAfterExitFromSelector(4);  // ms
    const std::string saved = savedString("C2S3");
    const QString tau = s->resultTextField(3)->text();

    ASSERT_TRUE(h.pressKey(s->textField(1), "Ω"));
    ASSERT_DOUBLE_EQ(s->value(1), 4.7);
    h.press(s->resultUnitButton(3));
    s->updateUnitAfterExitFromSelector(0);

    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
    EXPECT_DOUBLE_EQ(s->value(1), 4700);
    EXPECT_EQ(s->resultTextField(3)->text(), tau);
    h.type(s->textField(2), "1");
    EXPECT_DOUBLE_EQ(s->value(1), 4700);
    EXPECT_DOUBLE_EQ(h.storedDouble("C2S3TF_1_rVal"), 4700);
    EXPECT_EQ(s->rLabel(0)->text(), "4.7 kΩ");
}

// Damaged or old stores: a unit id beyond its list reads as Auto, a slider
// range beyond its list is held at its last step.
TEST(RcRlScreens, DamagedStoreIsHeldWithinTheLists) {
    ScreenHarness h;
    open(h, make<Calc2ViewControllerSub1IPAD>());
    h.close();
    store().setInteger(7, "C2S1US_0");
    store().setInteger(-2, "C2S1US_3");
    store().setDouble(95, "C2S1SL_3_MaxVal");
    store().setInteger(95, "C2S1SL_3_SndVal");
    store().setString("E7", "C2S1TF_1_EVal1");
    auto* s = static_cast<TwoPartScreen*>(h.restart());
    EXPECT_EQ(store().integerForKey("C2S1US_0"), 0);
    EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
    EXPECT_EQ(s->resultTextField(0)->text(), "33.08");
    EXPECT_EQ(s->resultUnitButton(3)->text(), "µs");
    EXPECT_DOUBLE_EQ(h.storedDouble("C2S1SL_3_MaxVal"), 89);
    EXPECT_DOUBLE_EQ(s->slider(3)->maximumValue(), 89);
    EXPECT_EQ(s->EArray(3).size(), 90u);
    // An unknown series keeps the list it had.
    EXPECT_FALSE(s->EArray(1).empty());
    EXPECT_EQ(s->textField(1)->text(), "33");
}

// With E6 preferred, the example's thumbs go to 3.3, 6.8 and 4.7 of E6.
TEST(RcRlScreens, ExampleThumbsFollowThePreferredSeries) {
    struct Case { const char* series; double range; int r, c, l; };
    const Case cases[] = {{"E6", 5, 3, 5, 4}, {"E24", 23, 12, 20, 16}, {"E96", 95, 50, 80, 65}};
    for (const auto& c : cases) {
        ScreenHarness h;
        store().setString(c.series, "PreferredESeries");
        store().setDouble(c.range, "PreferredESeriesRange");
        auto* rc = open(h, make<Calc2ViewControllerSub2IPAD>());
        EXPECT_EQ(h.storedText("C2S2SL_1_SndVal").toInt(), c.r) << c.series;
        EXPECT_EQ(h.storedText("C2S2SL_2_SndVal").toInt(), c.c) << c.series;
        EXPECT_DOUBLE_EQ(rc->slider(2)->value(), c.c) << c.series;
        // A first move of one step lands next to the example value, not elsewhere.
        h.moveSlider(rc->slider(1), c.r + 1);
        EXPECT_EQ(rc->textField(1)->text(), c.r == 3 ? "47" : c.r == 12 ? "36" : "34") << c.series;
        auto* rl = open(h, make<Calc2ViewControllerSub4IPAD>());
        EXPECT_EQ(h.storedText("C2S4SL_2_SndVal").toInt(), c.l) << c.series;
        EXPECT_DOUBLE_EQ(rl->slider(2)->value(), c.l) << c.series;
    }
}
