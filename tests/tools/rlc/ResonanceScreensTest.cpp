#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "RlcTestSupport.h"
#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/rlc/RlcScreens.h"

using ohm::test::ScreenHarness;

using namespace rlctest;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
}  // namespace

// Results by tag: Z, Xc, XL, fR, BW, fL, fH (with units), then φ and Q.
// The band edges are the -3 dB points, the angle the impedance's on both.
TEST(RlcScreens, FirstVisitShowsTheExample) {
    ScreenHarness h;
    auto* series = h.open<Calc2ViewControllerSub5IPAD>();
    expectResults(series, {{"2.34", "kΩ"}, {"2.34", "kΩ"}, {"295.31", "mΩ"}, {"89.03", "kHz"}, {"111.75", "kHz"},
                           {"49.23", "kHz"}, {"160.98", "kHz"}, {"-89.19", ""}, {"0.797", ""}});
    const char* labels[] = {"33 Ω", "47 µH", "68 nF", "f = 1 kHz"};
    for (int tag = 0; tag < 4; ++tag) EXPECT_EQ(series->rLabel(tag)->text(), QString::fromUtf8(labels[tag]));
    EXPECT_EQ(h.storedText("C2S5TF_3_rUnit"), "H");
    EXPECT_EQ(h.storedText("C2S5SL_3_SndVal"), "8");

    auto* parallel = h.open<Calc2ViewControllerSub6IPAD>();
    expectResults(parallel, {{"295.34", "mΩ"}, {"2.34", "kΩ"}, {"295.31", "mΩ"}, {"89.03", "kHz"}, {"70.92", "kHz"},
                             {"60.37", "kHz"}, {"131.29", "kHz"}, {"89.49", ""}, {"1.26", ""}});
    for (int tag = 0; tag < 4; ++tag) EXPECT_EQ(parallel->rLabel(tag)->text(), QString::fromUtf8(labels[tag]));
    // The two screens keep their own keys.
    h.clear(parallel->textField(1));
    EXPECT_EQ(h.storedText("C2S5TF_1_dVal"), "33");
}

TEST(RlcScreens, BandEdgesStayPositiveBelowQOfOneHalf) {
    ScreenHarness h;
    auto* s = h.open<Calc2ViewControllerSub5IPAD>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "200");
    EXPECT_EQ(s->resultTextField(8)->text(), "0.131");
    EXPECT_EQ(s->resultTextField(5)->text(), "11.51");
    EXPECT_EQ(s->resultUnitButton(5)->text(), "kHz");
    EXPECT_EQ(s->resultTextField(6)->text(), "688.76");
    // BW is still fH - fL.
    EXPECT_EQ(s->resultTextField(4)->text(), "677.26");

    // R = 0: an infinitely sharp band at fR.
    h.paste(s->textField(1), "0");
    expectResults(s, {{"2.34", "kΩ"}, {"2.34", "kΩ"}, {"295.31", "mΩ"}, {"89.03", "kHz"}, {"0.0", "Hz"},
                      {"89.03", "kHz"}, {"89.03", "kHz"}, {"-90.0", ""}, {"∞", ""}});
}

TEST(RlcScreens, EmptyCapacitanceLeavesNoBand) {
    ScreenHarness h;
    for (bool parallel : {false, true}) {
        CalculatorScreen* s = parallel ? static_cast<CalculatorScreen*>(h.open<Calc2ViewControllerSub6IPAD>())
                                       : h.open<Calc2ViewControllerSub5IPAD>();
        h.paste(s->textField(2), "0");
        EXPECT_EQ(s->resultTextField(3)->text(), "∞") << parallel;
        for (int t : {4, 5, 6}) {
            EXPECT_EQ(s->resultTextField(t)->text(), "") << parallel << " " << t;
            EXPECT_EQ(s->resultUnitButton(t)->text(), "Hz") << parallel << " " << t;
        }
        EXPECT_EQ(s->resultTextField(1)->text(), "∞") << parallel;
    }
}

TEST(RlcScreens, ResultUnitsPersistAndTravelWithASavedCalculation) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc2ViewControllerSub5IPAD>();
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);  // Ω
    EXPECT_EQ(s->resultTextField(0)->text(), "2340.45");
    h.press(s->resultUnitButton(3));
    s->updateUnitAfterExitFromSelector(3);  // MHz
    EXPECT_EQ(s->resultTextField(3)->text(), "0.09");
    h.press(s->resultUnitButton(6));
    s->updateUnitAfterExitFromSelector(1);  // Hz
    EXPECT_EQ(store().integerForKey("C2S5US_6"), 1);
    const QString fh = s->resultTextField(6)->text();

    const std::string saved = savedString("C2S5");
    ASSERT_FALSE(saved.empty());

    s = static_cast<Calc2ViewControllerSub5IPAD*>(h.restart());
    EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
    EXPECT_EQ(s->resultTextField(6)->text(), fh);
    s->exampleButtonPressed();
    EXPECT_EQ(store().integerForKey("C2S5US_6"), 0);
    ASSERT_TRUE(h.pressKey(s->textField(3), "mH"));

    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(store().integerForKey("C2S5US_0"), 2);
    EXPECT_EQ(store().integerForKey("C2S5US_3"), 3);
    EXPECT_EQ(s->resultTextField(6)->text(), fh);
    EXPECT_EQ(s->unitButton(3)->text(), "µH");
    EXPECT_DOUBLE_EQ(s->value(3), 4.7e-5);
}

// The group's nine subtools are there for every host, on both idioms.
TEST(RlcScreens, AllNineSubtoolsAreRegistered) {
    for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
        for (int sub = 0; sub < 9; ++sub) EXPECT_TRUE(ohm::ScreenFactory::has(2, sub, idiom)) << sub;
    EXPECT_FALSE(ohm::ScreenFactory::has(2, 9, ohm::Idiom::Pad));
    ScreenHarness h;
    auto* s = h.openWith([] { return ohm::ScreenFactory::create(2, 8, ohm::Idiom::Pad); });
    ASSERT_NE(dynamic_cast<Calc2ViewControllerSub9IPAD*>(s), nullptr);
}
