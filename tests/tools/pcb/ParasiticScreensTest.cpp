#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/pcb/ParasiticScreens.h"
#include "tools/pcb/formulas/ViaFormulas.h"

using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
}  // namespace

TEST(ViaScreen, ExampleAntipadCapacitanceAndWarning) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc5ViewControllerSub8IPAD>();
    const char* expected[][2] = {{"0.0463", "mm²"}, {"0.56", "mΩ"}, {"1.2", "nH"}, {"1.05", "pF"}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(s->resultTextField(t)->text(), expected[t][0]) << t;
        EXPECT_EQ(s->resultUnitButton(t)->text(), expected[t][1]) << t;
    }
    EXPECT_EQ(s->warningAlpha(), 0);
    // d2 typed in mil against d1 in mm: 23.622047 mil lies a hair below the
    // 0.6 mm pad, so there is no capacitance, and the screen's warning says why.
    h.clear(s->textField(5));
    h.type(s->textField(5), "23.622047");
    ASSERT_TRUE(h.pressKey(s->textField(5), "mil"));
    EXPECT_EQ(s->warningLabel()->text(), "Warning: d1 must be smaller than d2");
    EXPECT_TRUE(s->resultTextField(3)->text().isEmpty());
    EXPECT_EQ(s->resultWarning(3), &ViaFormulas::kAntipadNotLarger);
    EXPECT_TRUE(s->warningLine()->text().isEmpty());  // the reason is the screen's own label
    h.clear(s->textField(5));
    h.type(s->textField(5), "40");
    EXPECT_EQ(s->warningAlpha(), 0);
    // Thicker board, more pad capacitance; the antipad alone no longer doubles it.
    h.clear(s->textField(3));
    h.type(s->textField(3), "3");
    EXPECT_EQ(s->resultTextField(3)->text(), "1.01");  // 0.6 mm pad, 1.016 mm antipad, 3 mm board
}

TEST(PlanePairScreen, ExampleAndWhatMovesWhat) {
    ScreenHarness h;
    auto* s = h.open<Calc5ViewControllerSub9IPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "3.72");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "pF");
    EXPECT_EQ(s->resultTextField(1)->text(), "1.26");
    EXPECT_EQ(s->resultUnitButton(1)->text(), "nH");
    // Twice as long at the same width: C and L double.
    h.clear(s->textField(2));
    h.type(s->textField(2), "20");
    EXPECT_EQ(s->resultTextField(0)->text(), "7.44");
    EXPECT_EQ(s->resultTextField(1)->text(), "2.51");
    h.paste(s->textField(5), "0");
    EXPECT_EQ(s->resultTextField(1)->text(), "0.0");
    EXPECT_FALSE(h.stored("C5S9TF_5_dUnit"));
}

TEST(CoaxScreen, PerLengthUnitsSavedAndDamagedIds) {
    ScreenHarness h;
    auto* s = h.open<Calc5ViewControllerSub10IPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "67.34");
    EXPECT_EQ(s->resultTextField(1)->text(), "30.89");
    EXPECT_EQ(s->resultUnitButton(1)->text(), "pF/ft");
    EXPECT_EQ(s->resultTextField(2)->text(), "140.4");
    EXPECT_EQ(s->resultUnitButton(2)->text(), "nH/ft");
    s->showUnitSelectorPopover(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(6);
    EXPECT_EQ(s->resultUnitButton(1)->text(), "pF/m");
    EXPECT_EQ(s->resultTextField(1)->text(), "101.33");
    const QString saved = ohm::test::contract::savedString(*s);
    s->showUnitSelectorPopover(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(0);
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(store().integerForKey("C5S10US_1"), 6);
    EXPECT_EQ(s->resultTextField(1)->text(), "101.33");
    // Ids outside the list: the first entry.
    store().setInteger(8, "C5S10US_1");
    store().setInteger(-1, "C5S10US_2");
    auto* again = static_cast<Calc5ViewControllerSub10IPAD*>(h.restart());
    EXPECT_EQ(again->resultUnitButton(1)->text(), "pF/ft");
    EXPECT_EQ(again->resultUnitButton(2)->text(), "pH/ft");
    EXPECT_EQ(again->resultTextField(1)->text(), "30.89");
}

TEST(CoaxScreen, EqualAndSwappedDiameters) {
    ScreenHarness h;
    auto* s = h.open<Calc5ViewControllerSub10IPAD>();
    h.clear(s->textField(2));
    h.type(s->textField(2), "1");
    EXPECT_EQ(s->resultTextField(1)->text(), "∞");
    EXPECT_EQ(s->warningLabel()->text(), "Warning: D(inner) must be smaller than D(outer)");
    h.clear(s->textField(1));
    h.type(s->textField(1), "2");
    EXPECT_EQ(s->resultTextField(0)->text(), "");  // never a negative impedance
    EXPECT_EQ(s->resultWarning(0), &ViaFormulas::kInnerNotSmaller);
    h.clear(s->textField(1));
    h.clear(s->textField(2));
    for (int t = 0; t < 3; ++t) EXPECT_FALSE(s->resultTextField(t)->text().contains("nan", Qt::CaseInsensitive));
}
